// The driving extras of the level scene: the nitro button, gauge and flames of the car and bus,
// the skid of hard braking, the settings panel (turning sensitivity, buttons or wheel, which
// hand the pedals sit under, the keys and gamepad buttons) reached from the pause screen, and
// the offer of a video for health when the robot runs low.
#pragma once

namespace game {
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

/// Call after the forms and the HUD are built.
void BuildDrivingSettings(game::MainManager& mm, game::TransformHandler& th);

}  // namespace content
