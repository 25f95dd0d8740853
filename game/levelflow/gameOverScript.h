// A lethal hazard volume: whatever player body touches it, solid or trigger, fails the level.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class gameOverScript final : public eng::Cloneable<gameOverScript, eng::Behaviour> {
public:
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;
    /// A wheel ran into the hazard.
    void OnWheelHit();
    const eng::OpTable& Ops() const override;

private:
    void Touched(eng::Collider& other);
};

}  // namespace game
