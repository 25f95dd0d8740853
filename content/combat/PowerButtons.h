// The five characters' power buttons, one group each (powerBtns_Player1 … powerBtns_Player5 of
// the level manager, which shows the played character's group and hides the rest). Each button
// starts one of that character's powers on the robot.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace game {
class MainManager;
class PowersHandler;
}  // namespace game

namespace content {

/// One power button: its label and what it starts.
struct PowerButtonDef {
    const char* label;
    enum class Start { Trigger, SuperKick, HighJump, FireBall, HighJump2, NewJump } start;
    const char* trigger = "";  ///< the animation trigger, for Start::Trigger
};

/// The buttons of `character` (0..4), in screen order.
const std::vector<PowerButtonDef>& PowerButtonsOf(int character);

/// Builds every group on a canvas of its own, hidden, and fills the manager's five lists; the
/// buttons also lock during jumps (`controlsForJump`).
void BuildPowerButtons(game::MainManager& mm, game::PowersHandler& powers);

/// Runs what the button starts (the buttons' click does exactly this).
void StartPower(const PowerButtonDef& def, game::MainManager& mm, game::PowersHandler& powers);

}  // namespace content
