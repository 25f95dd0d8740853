#include "game/transform/NitroCustomAirPlane.h"

#include "engine/render/Camera.h"
#include "packages/drone/DroneFlight.h"

namespace game {

void NitroCustomAirPlane::onButtonDown() { SetPower(kBoostPower, kBoostFovMax); }

void NitroCustomAirPlane::onButtonUp() { SetPower(kNormalPower, kNormalFovMax); }

void NitroCustomAirPlane::OnDisable() {
    // The canvas goes when the ship lands or climbs: a boost held then must not stay on.
    boostKey.held = false;
    if (power_ != kNormalPower) onButtonUp();
}

void NitroCustomAirPlane::Update() {
    boostKey.Poll([this] { onButtonDown(); }, [this] { onButtonUp(); });
}

void NitroCustomAirPlane::SetPower(float power, float fov) {
    power_ = power;
    // The flight camera has one field of view where a chase view has a range: it takes the
    // widest of the range.
    if (eng::Camera* cam = chaseCamera.get()) cam->fieldOfView = fov;
    drone::DroneFlight* flight = aeroPlane.get();
    if (!flight) return;
    if (baseSpeed_ < 0) baseSpeed_ = flight->maxSpeed;
    flight->maxSpeed = baseSpeed_ * (power / kNormalPower);
}

}  // namespace game
