// The controls of the air forms: one canvas per form with the flight stick, the swipe area that
// turns, the climb and sink buttons, FIRE where the form has guns, the way back (not in the mode
// that plays in that form) and the spaceship's climb to space; the robot's buttons into the
// helicopter and the spaceship, the fifth character's flying-car and flying-bus buttons on the
// driving canvas; and the jet mode's counter on the HUD. Keys, mouse and gamepad reach the same
// controls: WASD and the left stick fly, the mouse and the right stick turn, T/E and the right
// trigger climb, Space/Q and the left trigger sink, Ctrl, the left button and the right shoulder fire.
#pragma once

namespace game {
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

/// After BuildLevelHud: the air canvases and buttons, wired to `th`.
void BuildAirCanvases(game::MainManager& mm, game::TransformHandler& th);

}  // namespace content
