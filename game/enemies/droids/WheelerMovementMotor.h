// The wheeled droid's motor: the ground motor, plus wheels that roll with the distance driven
// and counter-rotate when it turns on the spot, and the "horizontal"/"vertical" animation floats.
#pragma once

#include "game/enemies/droids/FreeMovementMotor.h"

namespace eng {
class Animator;
}

namespace game {

class WheelerMovementMotor : public FreeMovementMotor {
public:
    float horizontalAxisScale = 0.15f;     ///< "horizontal" per rad/s of turning; default 0.15
    float verticalAxisScale = 0.33f;       ///< "vertical" per m/s of speed; default 0.33
    eng::Ref<eng::Transform> rightWheel;   ///< turned about its own x axis
    eng::Ref<eng::Transform> leftWheel;
    float wheelMoveSpeed = 1.0f;           ///< degrees of roll per metre driven; default 1
    float wheelTurnSpeed = 1.0f;           ///< degrees of roll per degree turned; default 1
    eng::Vec3 oldPosition{0, 0, 0};
    float oldAngle = 0.0f;                 ///< yaw last frame, degrees
    eng::Ref<eng::Animator> animator;      ///< found on the body when empty

    void Start() override;
    void Update() override;
};

}  // namespace game
