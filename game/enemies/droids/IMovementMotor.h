// What a droid's behaviours write and its motor reads: the wish to move and to face.
#pragma once

#include "engine/core/Math.h"

namespace game {

class IMovementMotor {
public:
    virtual ~IMovementMotor() = default;
    eng::Vec3 movementDirection{0, 0, 0};  ///< desired velocity direction, length up to 1
    eng::Vec3 movementTarget{0, 0, 0};     ///< where the behaviour is heading, when it says
    eng::Vec3 facingDirection{0, 0, 0};    ///< desired facing; zero: face the way it moves
};

}  // namespace game
