// The ground motor: pulls the body's velocity towards the movement wish with a mass-free force
// and turns it about the vertical towards the facing wish, every physics step.
#pragma once

#include "game/enemies/droids/MovementMotor.h"

namespace game {

class FreeMovementMotor : public MovementMotor {
public:
    float walkingSpeed = 5.0f;        ///< m/s at a full movement wish; default 5
    float walkingSnappyness = 50.0f;  ///< how hard velocity is pulled to the wish, 1/s; default 50
    float turningSmoothing = 0.3f;    ///< angular velocity per degree off the facing wish; default 0.3
    bool stopOnTurning = false;       ///< no driving force while spinning at 3 rad/s or more

    /// Squared angular speed (rad²/s²) at which stopOnTurning withholds the drive.
    static constexpr float kSpinningSquared = 9.0f;

    void FixedUpdate() override;
    void OnDisable() override;
};

}  // namespace game
