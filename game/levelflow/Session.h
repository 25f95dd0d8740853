// What the game carries from one scene to the next without saving it: the mode, level and
// character chosen in the menu, the level counter, and the switches tests set before a level.
// They live as statics on the classes that own them; Reset puts them all back at once, as a
// fresh launch would find them, so one session never leaks into the next.
#pragma once

namespace game {

/// Levels built while this is set start play at once, without the story cutscene and the sky
/// dive (tests of play itself). Default false: every normal level opens with the sky dive.
inline bool skipLevelOpening = false;

namespace Session {

/// Every value above and every session static of the menu, the player selection, the level flow
/// and the damage manager back to its default (mode 0, level 0, character 0, no skipping).
void Reset();

}  // namespace Session
}  // namespace game
