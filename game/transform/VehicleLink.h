// The few calls the form switches make into the vehicle and character packages: the handling
// preset, the steering buttons' ramp, the vehicle camera's target and view, and the robot
// camera's rotation lock. Kept in one place so the switches read as the sequence they are.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game::VehicleLink {

/// Selects handling preset `preset` (0..5) on the car controller of `body`, if it has one.
void SelectPreset(eng::GameObject& body, int preset);
/// Slow ramp on: a held steering button raises its input by 1 per second; off: the package's own rates.
void SetSteeringSlowRamp(bool slow);
/// Makes `body` the car the vehicle camera follows.
void SetCameraTarget(eng::Behaviour& vehicleCamera, eng::GameObject& body);
/// Puts the vehicle camera into its chase (third-person) view.
void SetChaseView(eng::Behaviour& vehicleCamera);
/// Makes the robot's follow camera follow the robot's facing instead of the look input.
void LockRobotCameraRotation(eng::Behaviour& robotCamera);

}  // namespace game::VehicleLink
