// A damageable part of a droid (a turret's gun, a wheel pod): it loses health and flashes on its
// own, tells the body above when it breaks ("OnComponentDeath") and passes every hit but an
// explosion's on to the body ("OnComponentDamage"), so the droid loses the same.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "game/combat/DamageInfo.h"

namespace game {

class ComponentHealth : public eng::Behaviour, public IHealth {
public:
    float maxHealth = 100.0f;         ///< default 100
    float health = 100.0f;            ///< default 100
    bool useMaterial = false;         ///< flash the damage colour on hits
    eng::MaterialPtr material;        ///< the part's working copy when useMaterial
    float damageUpdateSpeed = 10.0f;  ///< speed of the damage flash; default 10

    void Awake() override;
    void OnDamage(const DamageInfo& info) override;
    /// Broken: health at or below 0.
    bool Dead() const override { return health <= 0.0f; }
    /// True breaks the part (health 0); false mends it (health 100).
    void SetDead(bool value) override { health = value ? 0.0f : 100.0f; }

private:
    eng::Coroutine flash_;
};

}  // namespace game
