#include "packages/vehicle/DriveButton.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "packages/vehicle/VehicleSettings.h"

namespace vehicle {

void DriveButton::OnDisable() {
    // A hidden button cannot be let go of, so it lets go by itself; code holds survive.
    pointers_ = 0;
    input_ = 0.0f;
}

void DriveButton::Update() {
    const VehicleSettings& s = VehicleSettings::Of(*this);
    const bool held = isHeld();
    const float rate = held ? (slowRamp ? 1.0f : s.buttonSensitivity) : s.buttonGravity;
    input_ = eng::Mathf::MoveTowards(input_, held ? 1.0f : 0.0f, rate * eng::Time::deltaTime);
}

}  // namespace vehicle
