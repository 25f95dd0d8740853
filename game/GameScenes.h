// The game's scenes by name and build index, so the code that registers a scene and the
// code that loads it cannot drift apart. Saved data and analytics never see these names.
#pragma once

namespace game::GameScenes {

inline constexpr const char* Splash = "splash";        ///< the title and its loading bar
inline constexpr int SplashIndex = 0;
inline constexpr const char* Menu = "MAINMENU";        ///< the main menu and its yard
inline constexpr int MenuIndex = 1;
/// The level scene: it serves every mode and every level.
inline constexpr const char* Level = "GamePlayBackUp";
inline constexpr int LevelIndex = 2;
/// The highway racing game of mode 2, opened from the menu's racing panel.
inline constexpr const char* Highway = "HighwayRush";
inline constexpr int HighwayIndex = 3;

}  // namespace game::GameScenes
