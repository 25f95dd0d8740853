// A target of the garage's shooting range: takes "ApplyDamage" with a weapons pack, flashes,
// counts the hit on the range sign, and falls flat when its points run out, standing up again
// a moment later.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "packages/weapons/DamagePack.h"

namespace content::garage {

class RangeSign;

class RangeTarget final : public eng::Behaviour {
public:
    int maxHealth = 60;               ///< points before it falls
    eng::Ref<RangeSign> sign;         ///< where hits are counted
    eng::MaterialPtr paint;           ///< its own material, flashed on each hit

    int hits() const { return hits_; }
    bool isDown() const { return down_; }
    void ApplyDamage(weapons::DamagePack pack);
    void StandUp();

    void Start() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

private:
    int health_ = 60;
    int hits_ = 0;
    bool down_ = false;
    float flash_ = 0.0f;
};

}  // namespace content::garage
