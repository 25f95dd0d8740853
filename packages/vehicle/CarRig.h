// Assembles a drivable car on an object: a Rigidbody, a box collider for the body, four
// WheelColliders on children and a CarController that knows which wheels steer, drive and hold
// the handbrake. The object's pivot sits at hub height, so the centre of mass is low.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace vehicle {

class CarController;

struct CarLayout {
    eng::Vec3 bodySize{1.9f, 0.9f, 4.2f};  ///< metres, the body collider's full size
    float bodyLift = 0.35f;                 ///< body collider centre above the hubs, metres
    float wheelRadius = 0.36f;              ///< metres
    float track = 1.64f;                    ///< left to right wheel centres, metres
    float wheelbase = 2.6f;                 ///< front to rear axle, metres
    float suspensionDistance = 0.3f;        ///< metres of travel
    float spring = 38000.0f;                ///< N per metre per wheel
    float damper = 4200.0f;                 ///< N per m/s per wheel
    bool allWheelDrive = false;             ///< false: rear-wheel drive
    int handlingPreset = 0;                 ///< applied once the wheels are on
};

/// Adds the body, wheels ("WheelFL", "WheelFR", "WheelRL", "WheelRR") and controller to `car`.
CarController& BuildCarRig(eng::GameObject& car, const CarLayout& layout = {});

}  // namespace vehicle
