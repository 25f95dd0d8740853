// The level's screens: robot and driving controls, the HUD (score against target, level,
// coins, diamonds, health bars, kill pop-ups), the objective window and the completion, failed,
// pause, rating and loading panels, each wired to the level manager.
#pragma once

namespace game {
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

/// Builds every canvas of the level and hands its pieces to the two managers.
void BuildLevelHud(game::MainManager& mm, game::TransformHandler& th, int mode);

}  // namespace content
