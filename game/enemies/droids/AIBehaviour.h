// The base of every droid behaviour: finds the droid's brain and hands out what the behaviours
// work with (the watched body, the droid's body, its motor and its weapon). Behaviours start
// disabled; the brain enables the one that fits.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class AI;
class IMovementMotor;
class IWeapon;

class AIBehaviour : public eng::Behaviour {
public:
    /// The brain: the first AI below this behaviour's parent, found on first use.
    AI* ai();
    /// The body the sight watches, or nullptr.
    eng::Transform* player();
    eng::Transform* character();
    IMovementMotor* motor();
    IWeapon* weapon();

protected:
    /// The brain when it is there and powered up; nullptr otherwise.
    AI* ReadyBrain();
    /// Powers the brain up when it is not, and returns it when ready.
    AI* WakeBrain();

private:
    eng::Ref<AI> ai_;
};

}  // namespace game
