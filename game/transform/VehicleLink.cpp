/*
 * Gives the form switches' vehicle and camera calls empty bodies, so each returns at once and
 * leaves its arguments and all other state unchanged.
 */
#include "game/transform/VehicleLink.h"

namespace game::VehicleLink {

void SelectPreset(eng::GameObject& body, int preset) {}
void SetSteeringSlowRamp(bool slow) {}
void SetCameraTarget(eng::Behaviour& vehicleCamera, eng::GameObject& body) {}
void SetChaseView(eng::Behaviour& vehicleCamera) {}
void LockRobotCameraRotation(eng::Behaviour& robotCamera) {}

}  // namespace game::VehicleLink
