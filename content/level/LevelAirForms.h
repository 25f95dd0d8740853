// The player's air forms in the level: the helicopter, the spaceship (with the climb to space
// and the fall back), the flying car and the flying bus of a character, each with its flight
// model, its camera and its guns, handed to TransformHandler.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class Camera;
}
namespace game {
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

/// Flight tuning of one air form.
struct FlightTuning {
    float maxSpeed, climbSpeed, yawSpeed;
};
inline constexpr FlightTuning kHeliFlight{30.0f, 12.0f, 90.0f};
inline constexpr FlightTuning kSpaceShipFlight{60.0f, 25.0f, 100.0f};
inline constexpr FlightTuning kFlyingCarFlight{35.0f, 12.0f, 100.0f};
inline constexpr FlightTuning kFlyingBusFlight{28.0f, 10.0f, 80.0f};
/// The air cameras see far: the city from the edge of space.
inline constexpr float kAirCameraFar = 6000.0f;

/// A camera of the air forms and set pieces: far-seeing, drawn at `depth` over the ground cameras.
eng::Camera& AirCameraRig(const char* name, float depth);

/// Builds the air bodies of `character` near `spawn` (after BuildLevelForms) and the space set
/// piece around the spaceship.
void BuildLevelAirForms(game::MainManager& mm, game::TransformHandler& th, int character, const eng::Vec3& spawn);

}  // namespace content
