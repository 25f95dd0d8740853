// An AI fighter that strikes up close: within attackRange (default 1.8 m) it sets the animator
// trigger "attack" and, strikeDelay seconds later (or when an animation event calls the named
// operation "Strike"), hits everything in a sphere in front of it once with a DamageRecord.
#pragma once

#include "engine/physics/Physics.h"
#include "packages/character/AIFighter.h"

#include <cstdint>

namespace character {

class AIMelee : public AIFighter {
public:
    AIMelee();

    float damage = 20.0f;        ///< points per strike; default 20
    float strikeRadius = 1.0f;   ///< metres; default 1
    float strikeReach = 1.0f;    ///< the sphere's centre in front of the pivot, metres; default 1
    float strikeHeight = 1.0f;   ///< the sphere's centre above the pivot, metres; default 1
    float strikeDelay = 0.25f;   ///< seconds from the attack to the hit; below 0: only the "Strike" event hits
    uint32_t strikeLayers = eng::Physics::AllLayers;  ///< default every layer

    /// Hits what the sphere in front touches now (each body or object once, never itself).
    /// Returns how many were sent the record.
    int Strike();
    const eng::OpTable& Ops() const override;

protected:
    void Attack(eng::Transform& target) override;

private:
    void StrikeOp() { Strike(); }
};

}  // namespace character
