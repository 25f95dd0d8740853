// The level robot made ready for the sky dive: an animator controller that knows the dive (a
// free-fall pose, the hoverboard jump and glide, and the landing whose events end the dive),
// the hoverboard under its feet, climbing (switched on at the landing) and the power handler
// that relays the robot's dive events to the sky dive manager.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace character {
class Climbing;
class FollowCamera;
}  // namespace character
namespace game {
class PowersHandler;
}

namespace content {

struct SkyDiveRobot {
    eng::Ref<eng::GameObject> hoverboard;  ///< the board under the feet, hidden until the catch
    eng::Ref<character::Climbing> climbing;
    eng::Ref<game::PowersHandler> powers;
};

/// The player robot's controller plus the dive: bools "SkyDive" (set while diving) and
/// "HoverBoard"; states "SkyDive", "HoverBoardJump" (its end raises
/// "OnHoverboardJumpCompleteEvent"), "HoverBoardGlide" and "SkyDiveLand" (raises "OnSkyDiveLand"
/// and the landing clean-up "DisableCustomObjects"). Shared.
std::shared_ptr<eng::AnimatorController> SkyDiveRobotController();
/// The same dive added to `base` (the robot's own controller, its bound power clips included);
/// one per base, shared.
std::shared_ptr<eng::AnimatorController> SkyDiveRobotController(const std::shared_ptr<eng::AnimatorController>& base);

/// Gives `robot` (built by MakeRobot, with its controller added) the dive controller, the
/// hoverboard of `character`, a climbing add-on (off) and, when it has none, a PowersHandler
/// working with `camera`.
SkyDiveRobot RigForSkyDive(eng::GameObject& robot, int character, character::FollowCamera* camera);

}  // namespace content
