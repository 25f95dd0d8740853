// The game modes by number. `MainMenuManager::modeIndex` holds one of them, and the menu's mode
// cards carry the same numbers (card 3 only opens the advanced modes' panel). Modes 4 to 7 have
// no name of their own: they play like the level mode on their own progress keys.
#pragma once

namespace game::GameModes {

inline constexpr int LevelBased = 0;     ///< the levels of the story; the first-play cutscene runs here
inline constexpr int SpaceShipWars = 1;  ///< the player is the spaceship and destroys the level's jets
inline constexpr int Roadrush = 2;       ///< the flying car over the roads; keeps no level progress
inline constexpr int JetsWar = 3;        ///< the advanced mode: the robot fights with a weapon
inline constexpr int Mode7 = 7;          ///< shows the extra mark on its unlocked level buttons
inline constexpr int Heli = 8;           ///< the player is the helicopter
inline constexpr int Count = 9;          ///< modes 0..8, one card each

}  // namespace game::GameModes
