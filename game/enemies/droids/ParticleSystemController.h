// Ends an effect once its particles are gone: checks every checkFrequency seconds and then
// hides the object (a projectile's trail, which returns the projectile to its pool) or removes
// it (a burst).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ParticleSystemController : public eng::Behaviour {
public:
    float checkFrequency = 0.5f;   ///< seconds between checks; default 0.5
    bool OnlyDeactivate = false;   ///< hide instead of destroy

    void OnEnable() override;
    const eng::OpTable& Ops() const override;
    eng::Routine CheckIfAlive();
};

}  // namespace game
