// Droid-style health: float hit points, a hit reaction on the animation controller, a red damage
// flash and slow regeneration three seconds after the last hit. The component stays disabled
// except while it regenerates. A droid built of damageable parts (ComponentHealth) takes its
// hits through them instead.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/combat/DamageInfo.h"

namespace eng {
class Animator;
}

namespace game {

class Health : public eng::Behaviour, public IHealth {
public:
    float maxHealth = 100.0f;         ///< cap for regeneration; default 100
    float health = 100.0f;            ///< current health; default 100
    float regenerateSpeed = 0.0f;     ///< health added per regeneration step (one a second); 0 (default): none
    bool invincible = false;          ///< ignores all damage
    bool dead = false;                ///< the Dead property
    bool useMaterial = false;         ///< flash the damage colour on hits
    bool componentBased = false;      ///< parts take the hits; set when created
    float lastDamageTime = 0.0f;      ///< game time of the last hit, seconds
    eng::Ref<eng::Animator> animator; ///< receives "damageDirX", "damageDirY" and "damage"; own one
    eng::MaterialPtr material;        ///< shared by every mesh of the droid when useMaterial
    float damageUpdateSpeed = 10.0f;  ///< speed of the damage flash; default 10

    /// Seconds after the last hit before regeneration starts.
    static constexpr float kRegenerationPause = 3.0f;

    void Awake() override;
    void OnEnable() override;
    const eng::OpTable& Ops() const override;

    bool Dead() const override { return dead; }
    void SetDead(bool value) override { dead = value; }
    void OnDamage(const DamageInfo& info) override;
    /// Takes the hit whatever the guards of OnDamage say.
    void ApplyDamage(const DamageInfo& info);
    /// A part of the droid was hit: the whole body loses the same.
    virtual void OnComponentDamage(const DamageInfo& info);
    virtual void OnDeath() {}
    virtual void OnEnableComponent() {}

private:
    eng::Routine Regenerate();
    eng::Coroutine regeneration_, flash_;
};

}  // namespace game
