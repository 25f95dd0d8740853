// Every saved-progress key the game reads or writes, in one place, with the fallbacks readers
// pass. Several keys break the naming pattern on purpose: existing saves depend on the exact text.
#pragma once

#include "game/GameModes.h"
#include <string>

namespace game::SaveKeys {

inline constexpr const char* Cash = "CashEarned";
inline constexpr const char* Diamonds = "DiamondsEarned";

/// The level scene's coin display and CoinsEarned read a missing coin balance as 500, everyone
/// else as 0; a new player only meets this when the menu has not yet created the key.
inline constexpr int CashFallbackInLevel = 500;

/// Progress key of a game mode, or nullptr for the racing mode (2), which keeps none.
/// Mode 3's key is "LevelsCompleted1": it predates the "Mode0N" pattern.
inline const char* LevelProgressKey(int modeIndex) {
    switch (modeIndex) {
        case GameModes::LevelBased: return "LevelsCompleted";
        case GameModes::SpaceShipWars: return "LevelsCompletedMode01";
        case GameModes::JetsWar: return "LevelsCompleted1";
        case 4: return "LevelsCompletedMode04";
        case 5: return "LevelsCompletedMode05";
        case 6: return "LevelsCompletedMode06";
        case 7: return "LevelsCompletedMode07";
        case GameModes::Heli: return "LevelsCompletedMode08";
        default: return nullptr;
    }
}

/// "UnlockPlayer" + index: 1 when that character is owned.
inline std::string UnlockPlayer(int characterIndex) { return "UnlockPlayer" + std::to_string(characterIndex); }

inline constexpr const char* AdvancedMode = "AdvancedMode";
inline constexpr const char* HeliMode = "HeliMode";
inline constexpr const char* SpaceShipWarMode = "SpaceShipWarMode";
inline constexpr const char* WatchVideoToUnlockMode = "WatchVideoToUnlockMode";

inline constexpr const char* TutorialLevel = "TutorialLevel";
inline constexpr const char* IsCutScenePlayed = "isCutScenePlayed";
inline constexpr const char* DesertPatch = "DesertPatch";
inline constexpr const char* FirstTimeTeleport = "FirstTimeTeleport";
inline constexpr const char* FillNitroFirstTime = "FillNitroFirstTime";
inline constexpr const char* RecoverHealthFirstTime = "RecoverHealthFirstTime";
inline constexpr const char* BusClicked = "BusClicked";
inline constexpr const char* CarClicked = "carClicked";
inline constexpr const char* SpaceShipClicked = "spaceShipClicked";
inline constexpr const char* HeliClicked = "HeliClicked";
inline constexpr const char* Pointer = "Pointer";
inline constexpr const char* BlockUser = "BlockUser";

inline constexpr const char* LastReward = "LastReward";
inline constexpr const char* LastRewardTime = "LastRewardTime";
inline constexpr const char* TimedRewardsTime = "TimedRewardsTime";

}  // namespace game::SaveKeys
