// The skid of hard braking: pressing the brake above 40 km/h, or reverse while still rolling
// forward faster than 30 m/s, plays the skid; letting go mutes it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class AudioSource;
class Rigidbody;
}  // namespace eng

namespace vehicle {
class CarController;
class DriveButton;
class VehicleCamera;
}  // namespace vehicle

namespace game {

class BrakeSoundHandler final : public eng::Behaviour {
public:
    static constexpr float kBrakeSpeed = 40.0f;    ///< km/h, as the car reports it
    static constexpr float kReverseSpeed = 30.0f;  ///< m/s along the car's forward axis

    eng::Ref<vehicle::VehicleCamera> camera;
    eng::Ref<vehicle::CarController> player;
    eng::Ref<eng::AudioSource> brakeSound;
    eng::Ref<eng::Rigidbody> rigidBody;
    /// The on-screen brake pedal, watched like the keyboard's brake; optional.
    eng::Ref<vehicle::DriveButton> brakeButton;
    /// The input axis whose downward push brakes from a keyboard or gamepad; empty: touch only.
    std::string throttleAxis = "Vertical";

    void OnEnable() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

    void onBrakeDown();
    void onRerversButtonDown();
    void onBrakeUp();
    void assignPlayer();

private:
    void Play();
    bool keyBraking_ = false;
};

}  // namespace game
