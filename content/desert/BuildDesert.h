// The whole desert set piece of the level scene: the area, its mummies and boss, the city's
// teleport device, the cutscenes, the buttons and pop-ups, the sky and music, and the three
// managers that run it, wired to the level's player, cameras, controls and traffic.
#pragma once

#include "engine/core/Math.h"
#include "packages/minimap/MapPlan.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
namespace game {
class CreateAI;
class MainManager;
}  // namespace game

namespace content {

struct DesertParts {
    game::MainManager& mm;
    game::CreateAI& traffic;         ///< the level's traffic spawner
    eng::Vec3 cityDevice;            ///< where the city's teleport device stands
    eng::Transform& panels;          ///< the canvas the pop-ups go on
    std::function<void(eng::GameObject&, const std::string&)> bindKey;  ///< desktop key for a button
};

/// Builds the desert; adds its ground and markers to the map plan `map`.
void BuildDesert(const DesertParts& parts, minimap::MapPlan& map);

}  // namespace content
