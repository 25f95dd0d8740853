// The player's forms in the level: the robot with its follow camera, the car, the five buses,
// the vehicle camera, and the transformation effects between them.
#pragma once

#include "engine/core/Math.h"

namespace game {
class MainManager;
class TransformHandler;
}  // namespace game

namespace eng {
class GameObject;
}

namespace content {

/// Makes a car or bus body drivable: a CarController on the wheels the body kit named; the
/// front pair steers, the rear drives and holds the handbrake.
void MakeDrivable(eng::GameObject& body);

/// Builds the bodies of `character` at `spawn` and hands them to the two managers.
void BuildLevelForms(game::MainManager& mm, game::TransformHandler& th, int character, const eng::Vec3& spawn);

}  // namespace content
