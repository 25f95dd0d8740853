// The on-screen driving controls of one canvas: gas, brake and handbrake pedals, and the steering
// controls of the shared mobile input mode (steer buttons, tilt, wheel or joystick). Cars read
// their inputs from here; only the controls of the current mode are shown.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "packages/vehicle/VehicleSettings.h"

namespace eng {
class Transform;
}

namespace vehicle {

class DriveButton;
class SteeringWheel;
class SteerStick;

class MobileControls final : public eng::Behaviour {
public:
    eng::Ref<DriveButton> gas, brake, handbrake, steerLeft, steerRight;  ///< any may be empty
    eng::Ref<SteeringWheel> steeringWheel;
    eng::Ref<SteerStick> steerStick;

    /// The first enabled controls on an active object; cars without their own use these.
    static MobileControls* Current();

    /// Builds the full set on a new canvas named `canvasName` (sort order 10): pedals on the
    /// right, steering on the left. Children: "Gas", "Brake", "Handbrake", "SteerLeft",
    /// "SteerRight", "SteeringWheel", "SteerStick".
    static MobileControls& Create(const std::string& canvasName = "VehicleControls");

    float gasInput() const;
    float brakeInput() const;
    float handbrakeInput() const;
    /// -1 left .. 1 right, from the controls of the current mode.
    float steerInput() const;
    /// Holds the gas pedal down from code until HoldGas(false).
    void HoldGas(bool down);
    /// Sets the slow-ramp flag of both steer buttons.
    void SetSteerSlowRamp(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowForMode(MobileInputMode mode);
    bool shownOnce_ = false;
    MobileInputMode shownMode_ = MobileInputMode::Buttons;
};

}  // namespace vehicle
