// The bot in the menu: the main screen's PLAY, a look at the characters, the mode card it wants
// (opened first the way a player opens it: five videos for the space war, coins for the advanced
// modes, diamonds for the helicopter), SELECT, and the level grid's PLAY or the highway's PLAY.
// A mode the balance cannot open yet is left for later: the tour goes on to the next mode, and a
// bot held to one mode plays the career for the coins or diamonds it lacks.
#include "app/BotPlayer.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/GameModes.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MenuSelection.h"

#include <string>

namespace app {
namespace {

using game::MainMenuManager;
namespace Keys = game::SaveKeys;
namespace Modes = game::GameModes;

/// Notices of the menu that only need their OK: bought, not enough, a video's reward.
constexpr const char* kNotices[][2] = {
    {"PlayerSelectionPanel/PurchasedPanel", "PlayerSelectionPanel/PurchasedPanel/Box/OkButton"},
    {"PlayerSelectionPanel/InsufficientCoins", "PlayerSelectionPanel/InsufficientCoins/Box/OkButton"},
    {"PlayerSelectionPanel/InsufficientGems", "PlayerSelectionPanel/InsufficientGems/Box/OkButton"},
    {"PurchasedSuccessfully", "PurchasedSuccessfully/Box/OkButton"},
    {"SuccessPanelCoins", "SuccessPanelCoins/Box/OkButton"},
    {"SuccessPanelDiamonds", "SuccessPanelDiamonds/Box/OkButton"},
    {"FailedPanel", "FailedPanel/Box/OkButton"},
};

bool Open(int mode) {
    switch (mode) {
        case Modes::SpaceShipWars: return eng::PlayerPrefs::GetInt(Keys::SpaceShipWarMode, 0) == 1;
        case Modes::JetsWar: return eng::PlayerPrefs::GetInt(Keys::AdvancedMode, 0) == 1;
        case Modes::Heli: return eng::PlayerPrefs::GetInt(Keys::HeliMode, 0) == 1;
        default: return true;
    }
}

/// A mode bought with a balance the character screen must not spend first.
bool NeedsSavings(int mode) { return !Open(mode) && (mode == Modes::JetsWar || mode == Modes::Heli); }

}  // namespace

void BotPlayer::NextModeOfTour() {
    if (fixedMode_) return;
    // A level (or a run) of a mode, now and then two, then the next card along.
    if (visitsOfMode_ >= 2 || (visitsOfMode_ == 1 && Chance() < 0.7f)) {
        wantMode_ = (wantMode_ + 1) % Modes::Count;
        visitsOfMode_ = 0;
    }
}

void BotPlayer::ActInMenu() {
    if (Shown("Loading")) return;
    for (const auto& notice : kNotices)
        if (Shown(notice[0])) {
            TapIfShown(notice[1]);
            return;
        }
    if (Shown("InsufficientCash")) {
        // The balance does not cover the mode: earn it first (or, on a tour, try the next mode).
        if (TapIfShown("InsufficientCash/Box/OkButton")) {
            if (fixedMode_) {
                ++refusedBuys_;
            } else {
                wantMode_ = (wantMode_ + 1) % Modes::Count;
                visitsOfMode_ = 0;
            }
        }
        return;
    }
    if (Shown("VideoNotAvailablePanel")) {
        // No video loaded yet: close it and give the ad a few seconds to load.
        if (TapIfShown("VideoNotAvailablePanel/Box/OkButton")) wait_ = 3.0;
        return;
    }
    const int mode = refusedBuys_ > 0 ? Modes::LevelBased : wantMode_;
    if (Shown("UnlockHeliModePanel")) {
        TapIfShown(mode == Modes::Heli ? "UnlockHeliModePanel/Box/YesButton" : "UnlockHeliModePanel/Box/NoButton");
        return;
    }
    if (Shown("UnlockAdvancedModePanel")) {
        TapIfShown(mode == Modes::JetsWar ? "UnlockAdvancedModePanel/Box/YesButton" : "UnlockAdvancedModePanel/Box/NoButton");
        return;
    }
    if (Shown("DailyRewardsPanel")) {
        TapIfShown("DailyRewardsPanel/CloseButton");
        return;
    }
    // Screens stack in the menu: the one on top is checked first.
    if (Shown("RoadrushPanel")) {
        TapIfShown("RoadrushPanel/Choice/PlayButton");
    } else if (Shown("LevelPanel")) {
        // The next level to play comes up selected.
        TapIfShown("LevelPanel/PlayLevelButton");
    } else if (Shown("AdvancedModeSelection")) {
        TapIfShown(mode == Modes::JetsWar ? "AdvancedModeSelection/Box/JetsWarCard" : "AdvancedModeSelection/Box/CloseButton");
    } else if (Shown("ModeSelection")) {
        ActOnModeCards();
    } else if (Shown("PlayerSelectionPanel")) {
        if (wait_ > 0) return;
        // Look at a character or two, buy one when the price is there (unless the coins or
        // diamonds are kept for a mode), then go on with one owned.
        const bool owned = Shown("PlayerSelectionPanel/NextButton");
        const bool buy = !owned && !NeedsSavings(mode) && characterTaps_ < 6 && Chance() < 0.5f;
        if (owned && (characterTaps_ >= 3 || Chance() < 0.4f)) TapIfShown("PlayerSelectionPanel/NextButton");
        else if (buy && Shown("PlayerSelectionPanel/BuyByCoins")) TapIfShown("PlayerSelectionPanel/BuyByCoins");
        else if (characterTaps_ >= 6) TapIfShown("PlayerSelectionPanel/LeftButton");
        else TapIfShown("PlayerSelectionPanel/RightButton");
        ++characterTaps_;
    } else if (Shown("MainMenu")) {
        TapIfShown("MainMenu/PlayButton");
    }
}

void BotPlayer::ActOnModeCards() {
    const int mode = refusedBuys_ > 0 ? Modes::LevelBased : wantMode_;
    if (MainMenuManager::modeIndex == mode && Shown("ModeSelection/SelectModeButton")) {
        TapIfShown("ModeSelection/SelectModeButton");
        return;
    }
    if (mode == Modes::SpaceShipWars && !Open(mode)) {
        // Card 1 opens after five rewarded videos, watched one by one from its WATCH button.
        TapIfShown("ModeSelection/ModeCard1/WatchVideoButton");
        return;
    }
    TapIfShown("ModeSelection/ModeCard" + std::to_string(mode));
}

}  // namespace app
