/*
 * Follows the car the chase camera targets and plays or mutes one skid source. assignPlayer caches
 * the car and the sound, and Update calls it again when the target changes. Update then turns the
 * brake axis and the on-screen pedal into single press and release calls; the reverse handler is
 * not polled there but is exposed by name through Ops.
 */
#include "game/transform/BrakeSoundHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

const eng::OpTable& BrakeSoundHandler::Ops() const {
    static const eng::OpTable table{
        eng::Op("onBrakeDown", &BrakeSoundHandler::onBrakeDown),
        eng::Op("onRerversButtonDown", &BrakeSoundHandler::onRerversButtonDown),
        eng::Op("onBrakeUp", &BrakeSoundHandler::onBrakeUp),
    };
    return table;
}

void BrakeSoundHandler::OnEnable() { assignPlayer(); }

void BrakeSoundHandler::assignPlayer() {
    brakeSound = GetComponent<eng::AudioSource>();
    // Cleared before the lookup so that enabling without a camera target does not leave the
    // previous car's speed in use.
    player = nullptr;
    rigidBody = nullptr;
    eng::Transform* target = camera ? camera->target() : nullptr;
    if (!target) return;
    player = target->gameObject().GetComponent<vehicle::CarController>();
    rigidBody = target->gameObject().GetComponent<eng::Rigidbody>();
    eng::Log::Debug("BrakeSoundHandler: {}", target->gameObject().name);
}

void BrakeSoundHandler::Play() {
    eng::AudioSource* sound = brakeSound.get();
    if (!sound) return;
    // Letting go only mutes the source, so without this a later skid would be silent.
    sound->mute = false;
    sound->Play();
}

void BrakeSoundHandler::onBrakeDown() {
    if (player && player->speed() > kBrakeSpeed) Play();
}

void BrakeSoundHandler::onRerversButtonDown() {
    if (player && player->forwardVelocity() > kReverseSpeed) Play();
}

void BrakeSoundHandler::onBrakeUp() {
    if (brakeSound) brakeSound->mute = true;
}

void BrakeSoundHandler::Update() {
    // The car being driven can change while this stays on (car to bus through the robot).
    if (camera && camera->target() && (!player || &player->transform() != camera->target())) assignPlayer();
    const bool braking = (!throttleAxis.empty() && eng::Input::GetAxis(throttleAxis) < -0.5f) ||
                         (brakeButton && brakeButton->isHeld());
    // Acts on the change, not the state: holding the brake starts the skid once, and easing off
    // the axis while the pedal is held does not mute it.
    if (braking && !keyBraking_) onBrakeDown();
    if (!braking && keyBraking_) onBrakeUp();
    keyBraking_ = braking;
}

}  // namespace game
