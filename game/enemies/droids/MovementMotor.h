// The base of droid motors: holds the movement and facing wishes and the body they drive.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/enemies/droids/IMovementMotor.h"

namespace eng {
class Rigidbody;
}

namespace game {

class AI;

class MovementMotor : public eng::Behaviour, public IMovementMotor {
public:
    /// The body's rigid body, found on first use.
    eng::Rigidbody* rigidbody();
    /// The droid's brain below, found on first use.
    AI* ai();
    /// True while the brain is powered up: motors push only then, so a powered-down droid coasts.
    bool BrainReady();

private:
    eng::Ref<eng::Rigidbody> rigidbody_;
    eng::Ref<AI> ai_;
};

}  // namespace game
