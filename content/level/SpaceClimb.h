// The space set piece around the spaceship: the climb to the edge of space (its chase camera,
// the galaxy skies, the planets) and the robot's fall back to the city when it leaves the ship
// (the fall camera, lighter gravity, the landing that ends it).
#pragma once

namespace eng {
class GameObject;
}
namespace game {
class DroneCamera;
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

/// Puts the climb on `ship` and the fall on the robot of `mm`.
void BuildSpaceClimb(game::MainManager& mm, game::TransformHandler& th, eng::GameObject& ship, game::DroneCamera& flightCam);
/// Starts the climb of `ship` (the spaceship canvas's SPACE button); nothing while one runs,
/// while the ship is put away or once it is in space.
void StartSpaceClimb(eng::GameObject* ship);

/// Gravity while the robot falls from the spaceship: a slower, longer fall.
inline constexpr float kFallGravity = -6.0f;
/// Seconds after which a fall that found no ground or building ends anyway.
inline constexpr float kFallGiveUp = 12.0f;

}  // namespace content
