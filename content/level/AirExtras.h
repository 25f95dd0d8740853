// The extras of the flying forms: the spaceship's BOOST, the RESET that puts a stuck flying car
// or spaceship back in open sky, and the flying car's wing fans that spin up once it has
// unfolded.
#pragma once

#include "engine/core/Math.h"

namespace game {
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

/// Call after the air forms and their canvases are built; `spawn` is the landing plaza.
void BuildAirExtras(game::MainManager& mm, game::TransformHandler& th, const eng::Vec3& spawn, int character);

}  // namespace content
