// A drone's flight model on a rigid body: eight inputs, each 0 or more (forward, backward,
// leftward, rightward, upward, downward, rotate-left, rotate-right), read every physics step and
// turned into forces and a yaw torque. Opposite inputs cancel; with all of them at 0 the drone
// brakes to a hover where it is. The body is held level (roll and pitch frozen) and turns only
// about the world's up; an optional model child leans into the motion, as a multirotor does.
// A body that uses gravity is held up by the model's lift; one without needs none.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Rigidbody;
}

namespace drone {

class DroneFlight : public eng::Behaviour {
public:
    // --- The eight inputs, each 0 or more; set by the game every frame. ---
    float forward = 0, backward = 0, leftward = 0, rightward = 0;
    float upward = 0, downward = 0, rotateLeft = 0, rotateRight = 0;
    /// Read the eight inputs above; off (the inputs are ignored and the drone hovers). Default on.
    bool externalInput = true;

    float maxSpeed = 20.0f;       ///< m/s reached with a full forward, backward or sideways input; default 20
    float climbSpeed = 10.0f;     ///< m/s up or down with a full upward or downward input; default 10
    float yawSpeed = 120.0f;      ///< degrees per second with a full rotate input; default 120
    float responsiveness = 2.5f;  ///< 1/s, how fast the velocity closes on the wanted one; default 2.5
    float yawResponsiveness = 8.0f; ///< 1/s, the same for the turn; default 8
    float maxTilt = 18.0f;        ///< degrees the model leans at full speed; default 18
    eng::Ref<eng::Transform> model; ///< leans into the motion; optional

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    /// The eight inputs to 0.
    void ClearInputs();
    /// The velocity (world, m/s) the inputs ask for now.
    eng::Vec3 WantedVelocity() const;
    /// The turn rate (degrees per second about world up, positive turns right) the inputs ask for now.
    float WantedYawRate() const;
    /// Sum of the inputs in use: 0 idle, up to 8; what the propellers spin by.
    float Effort() const;

private:
    eng::Rigidbody* body() const;
    float lean_ = 0, bank_ = 0;
};

}  // namespace drone
