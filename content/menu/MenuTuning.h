// Every tuning value of the menu scene in one place: starting balances, prices, names and texts.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace content::MenuTuning {

inline constexpr int StartingCoins = 1500;   ///< coins of a new player
inline constexpr int StartingGems = 20;      ///< diamonds of a new player
inline constexpr int advanceModePrice = 5000;  ///< coins that open the advanced (jets war) mode
inline constexpr int heliModePrice = 60;       ///< diamonds that open the helicopter mode

/// Character prices; character 2 is sold for diamonds, 0 is free and 4 is earned in play (unused).
inline constexpr std::array<int, 5> playerPrice{0, 3000, 45, 8000, 0};
/// The level (zero-based, of mode 0) whose completion gives the player character 4; the level
/// flow does the unlocking, the character screen only tells the player.
inline constexpr int EarnedCharacterLevel = 5;
/// Display names, in character order (each character's scheme: red, blue, green, yellow, purple).
inline constexpr std::array<const char*, 5> TeamNames{"BLAZE", "TITAN", "VIPER", "CRUSHER", "NOVA"};

/// Level buttons of the shared grid: four pages of four.
inline constexpr int LevelButtons = 16;
inline constexpr int LevelsPerPage = 4;
inline constexpr std::array<const char*, 3> levelDescriptions{
    "Enemy robots hold the city centre. Drive in, transform and clear them out.",
    "Jets circle the towers. Take to the sky and bring them down before they strike.",
    "The droid factory is waking up. Smash its guards and keep the streets safe."};

/// The name of each mode, by `modeIndex`: what the level's objective window calls it.
inline constexpr std::array<const char*, 9> ModeNames{"CITY CAREER", "SPACE WAR",  "HIGHWAY RUSH",
                                                      "JETS WAR",    "FREE FIGHT", "STREET RAMPAGE",
                                                      "NIGHT RAID",  "MARKED RUN", "HELI STRIKE"};
/// Mode cards: title and one line each, by card index. The lines of cards 4 to 7 say what sets
/// their city apart (the level's mode profiles build it). Card 3 opens the advanced modes (jets war
/// among them), so it carries their group's name; every other card is its mode.
inline constexpr std::array<const char*, 9> ModeTitles{ModeNames[0], ModeNames[1], ModeNames[2],
                                                       "ADVANCED",   ModeNames[4], ModeNames[5],
                                                       ModeNames[6], ModeNames[7], ModeNames[8]};
inline constexpr std::array<const char*, 9> ModeLines{
    "The story levels",         "Watch 5 videos to open", "Race the highway",
    "Jets war and more",        "A new district each level", "Wreck the jammed downtown",
    "Brawlers in the dark",     "Hunt beacons at dusk",      "Rule the sky"};

}  // namespace content::MenuTuning
