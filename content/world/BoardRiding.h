// The skateboard and hoverboard of the level: the two pickups standing in the city, the boards
// under the robot's feet with their spin for tricks, the robot's SkateBoarder, the offer and
// connection panels and the ride's buttons (exit, jump).
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
namespace game {
class MainManager;
}

namespace content {

/// Gives a button its desktop key (the level's hotkeys).
using BindKey = std::function<void(eng::GameObject& button, const std::string& key)>;

void BuildBoardRiding(game::MainManager& mm, int character, const eng::Vec3& skateboardAt, const eng::Vec3& hoverboardAt,
                      eng::Transform& panels, const BindKey& bindKey);

}  // namespace content
