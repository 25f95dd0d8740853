// The level's corner map: the city's plan (roads, blocks, buildings, parks and plazas) and any
// extra ground the level adds (the desert), the player's arrow over the body the player is in,
// and the markers of the set pieces. The view follows the form switches of the transform handler.
#pragma once

#include "content/city/CityLayout.h"
#include "packages/minimap/MapPlan.h"

#include <vector>

namespace eng {
class Transform;
}
namespace game {
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

/// Window part the map is drawn in: x, y, width, height, y from the top.
inline constexpr eng::Vec4 kMinimapRect{0.015f, 0.315f, 0.14f, 0.22f};  // under the score, over the stick

/// The city's plan as map areas.
minimap::MapPlan CityMapPlan(const CityLayout& layout);
/// Builds the map of `plan` with the player's arrow; it follows `th`'s switches from the robot.
/// Everything of it sits under `showWith` (shown when play starts), when given.
void BuildLevelMinimap(game::MainManager& mm, game::TransformHandler& th, const minimap::MapPlan& plan,
                       eng::Transform* showWith);

}  // namespace content
