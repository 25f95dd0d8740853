// Gives the level's robot its powers: the power-event controller, the PowersHandler with every
// effect, camera and sound it uses, the effect events, the aura, the kick volume on the right
// foot and the spin's tornado.
#pragma once

#include "engine/core/GameObject.h"

namespace character {
class FollowCamera;
}
namespace game {
class MainManager;
class PowersHandler;
}  // namespace game

namespace content {

/// Equips `robot` (a body from MakeRobot) and hands the fade panel to `mm` when it has none.
/// `camera` is the robot's follow camera (optional). Returns the robot's PowersHandler.
game::PowersHandler& EquipRobotPowers(eng::GameObject& robot, game::MainManager& mm, character::FollowCamera* camera);

}  // namespace content
