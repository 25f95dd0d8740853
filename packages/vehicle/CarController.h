// Drives one car on the engine's ray-cast suspension (the WheelColliders under its Rigidbody):
// engine torque through an automatic gearbox, brakes, a handbrake on the rear wheels, steering
// whose lock narrows with speed, and reverse by holding the brake at rest. Inputs come from the
// keyboard / gamepad axes, the on-screen MobileControls, or code (SetInput).
//
// engineTorque and brakeTorque are plain fields so game code can add to them and take the same
// amount off again (a boost's += 5000, then -= 5000); a handling preset sets them afresh.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "packages/vehicle/HandlingPreset.h"

#include <string>
#include <vector>

namespace eng {
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace eng

namespace vehicle {

class MobileControls;

/// One wheel of the car and what it does.
struct CarWheel {
    eng::Ref<eng::WheelCollider> collider;
    eng::Ref<eng::Transform> model;  ///< mesh moved to the wheel's pose every frame; optional
    bool steers = false;             ///< turned by the steering (front wheels)
    bool drives = false;             ///< gets engine torque
    bool handbrake = false;          ///< held by the handbrake (rear wheels)
};

class CarController final : public eng::Behaviour {
public:
    // Tuning; SetHandlingPreset writes all of these.
    float engineTorque = 3200.0f;     ///< N·m at the driven wheels in first gear, all together; default 3200
    float brakeTorque = 1400.0f;      ///< N·m per wheel at full brake; default 1400
    float handbrakeTorque = 4000.0f;  ///< N·m per handbrake wheel; default 4000
    float maxSpeed = 190.0f;          ///< km/h where the engine stops pulling; default 190
    float maxReverseSpeed = 35.0f;    ///< km/h; default 35
    float lowSpeedSteerAngle = 32.0f; ///< degrees of lock at rest; default 32
    float highSpeedSteerAngle = 9.0f; ///< degrees of lock at maxSpeed; default 9
    float steerSpeed = 140.0f;        ///< degrees per second the wheels turn toward the lock; default 140
    float downforce = 1.2f;           ///< N per (m/s)² pressing the car down; default 1.2
    float engineBraking = 80.0f;      ///< N·m per driven wheel slowing the car with no gas; default 80
    int gearCount = 5;                ///< forward gears; default 5

    /// Speed in km/h, refreshed every physics step. Game code may write it (a boost writes 280,
    /// then 220); the next step measures it again, so a write lasts until then. Intended: the
    /// value is a readout, never a limit.
    float currentSpeed = 0.0f;

    bool canControl = true;           ///< false: no input reaches the car (it rolls and brakes to rest)
    bool useKeyboard = true;          ///< reads the axes and button below; default true
    bool useMobileControls = true;    ///< reads mobileControls (or MobileControls::Current()); default true
    std::string throttleAxis = "Vertical";   ///< up: gas, down: brake / reverse
    std::string steerAxis = "Horizontal";    ///< right positive
    std::string handbrakeButton = "Jump";    ///< space (a gamepad's A) holds the handbrake
    /// A gamepad's triggers: right for gas, left for brake / reverse, as driving games put them.
    /// Registered as axes of these names when the car wakes; empty: not read.
    std::string gasTriggerAxis = "Gas Trigger";
    std::string brakeTriggerAxis = "Brake Trigger";
    eng::Ref<MobileControls> mobileControls; ///< empty: MobileControls::Current()

    /// The car a wheel collider belongs to (through its rigid body), or nullptr.
    static CarController* OfWheel(const eng::WheelCollider& wheel);

    /// Adds a wheel (its collider must be under this car's Rigidbody).
    void AddWheel(eng::WheelCollider& collider, bool steers, bool drives, bool handbrake, eng::Transform* model = nullptr);
    const std::vector<CarWheel>& wheels() const { return wheels_; }
    /// Gives wheel `index` a mesh that follows its pose; an unknown index is refused with a log line.
    void SetWheelModel(int index, eng::Transform* model);

    /// Switches to preset 0..5: mass, torques, top speed, grip, steering and downforce.
    /// Another number is refused with a log line (and asserts in debug).
    void SetHandlingPreset(int index);
    /// The preset last applied (0 until one is chosen).
    int handlingPreset() const { return preset_; }

    /// Measured speed in km/h (unsigned).
    float speed() const { return speed_; }
    /// Velocity along the car's forward axis, m/s (negative backing up).
    float forwardVelocity() const { return forwardVelocity_; }
    /// 1..gearCount forward, -1 reverse.
    int gear() const { return reversing_ ? -1 : gear_; }
    bool isReversing() const { return reversing_; }
    /// Engine speed 0 (idle) .. 1 (red line), for sounds and gauges.
    float engineLoad() const { return rpmShare_; }
    /// Inputs as applied in the last physics step.
    float throttleInput() const { return gasIn_; }
    float brakeInput() const { return brakeIn_; }
    float steerInput() const { return steerIn_; }
    bool handbrakeInput() const { return handbrakeIn_; }
    /// Current wheel angle of the steering wheels, degrees.
    float steerAngle() const { return steerAngle_; }
    /// Scripted driving (AI, tests, demos): replaces every other input until ClearInput.
    void SetInput(float gas, float brake, float steer, bool handbrake = false);
    void ClearInput() { scripted_ = false; }
    eng::Rigidbody* rigidbody() const;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void ReadInput();
    void ShiftGears(float kmh);
    void ApplyToWheels(float dt);

    std::vector<CarWheel> wheels_;
    int preset_ = 0;
    float speed_ = 0.0f, forwardVelocity_ = 0.0f;
    int gear_ = 1;
    bool reversing_ = false;
    float rpmShare_ = 0.0f;
    float gasIn_ = 0.0f, brakeIn_ = 0.0f, steerIn_ = 0.0f;
    bool handbrakeIn_ = false;
    float steerAngle_ = 0.0f;
    bool scripted_ = false;
    float scriptGas_ = 0.0f, scriptBrake_ = 0.0f, scriptSteer_ = 0.0f;
    bool scriptHandbrake_ = false;
    float torqueCurveLow_ = 0.55f;
};

}  // namespace vehicle
