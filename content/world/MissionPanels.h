// The mission panels of the level: the offer (the mission's statement, ACCEPT and DENY) and
// the mission-complete screen with its NEXT MISSION button, wired to the level manager.
#pragma once

namespace eng {
class Transform;
}
namespace game {
class MainManager;
}

namespace content {

void BuildMissionPanels(game::MainManager& mm, eng::Transform& panels);

}  // namespace content
