// The settings every car and on-screen control of the game shares, made once on first use: which
// mobile controls steer, how fast held buttons and the wheel respond, and the sound levels.
#pragma once

#include <string>

namespace eng {
class Component;
}

namespace vehicle {

/// Which on-screen controls steer (the pedals are always shown).
enum class MobileInputMode { Buttons = 0, Tilt = 1, SteeringWheel = 2, Joystick = 3 };

class VehicleSettings {
public:
    /// The shared settings, made with the defaults on first use.
    static VehicleSettings& Instance();
    /// The settings `user` reads: those of the nearest VehicleSettingsSource on its object or a
    /// parent (the highway copy's cars and controls), else Instance().
    static const VehicleSettings& Of(const eng::Component& user);

    /// Steering controls shown; default Buttons.
    MobileInputMode mobileInputMode = MobileInputMode::Buttons;
    /// Sets the mode from its number 0..3; any other number is refused with a log line.
    void SetMobileInputMode(int mode);
    int mobileInputModeIndex() const { return static_cast<int>(mobileInputMode); }

    float buttonSensitivity = 3.0f;     ///< input rise per second of a held pedal or steer button; default 3
    float buttonGravity = 5.0f;         ///< input fall per second once released; default 5
    float gyroSensitivity = 2.0f;       ///< tilt axis multiplier in Tilt mode; default 2
    std::string tiltAxis = "Tilt";      ///< input axis the device tilt feeds (-1 left .. 1 right); default "Tilt"
    float steeringWheelMaxAngle = 270.0f;     ///< degrees the on-screen wheel turns each way; default 270
    float steeringWheelReturnSpeed = 540.0f;  ///< degrees per second it springs back once let go; default 540
    float maxAngularVelocity = 6.0f;    ///< radians per second a car body may spin; default 6
    bool automaticGears = true;         ///< gears change by themselves; default true
    bool automaticReverse = true;       ///< holding the brake at rest reverses; default true
    float gearShiftVolume = 0.25f;      ///< volume caps of the car sounds
    float crashVolume = 1.0f;
    float windVolume = 0.1f;
    float brakeVolume = 0.1f;

    /// Back to the defaults above (tests; a settings screen's "reset").
    void Reset() { *this = VehicleSettings(); }
};

}  // namespace vehicle
