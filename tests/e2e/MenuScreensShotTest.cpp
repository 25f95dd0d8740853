// Every screen and pop-up of the menu, reached by clicks where a player clicks, photographed at
// 16:9 and 4:3: the main menu, rate us, exit, the coin offer and its "no video" answer, the spin
// wheel, the daily calendar, the character screen and its store (not enough coins, then bought),
// the mode cards with both unlock questions (not enough, then bought) and the level grid.
#include "ScreenTour.h"

#include "engine/prefs/PlayerPrefs.h"

namespace {

using e2e::ScreenTour;
using eng::PlayerPrefs;

class MenuScreensShot : public ScreenTour {
protected:
    /// Clicks `path`, waits for `screen` and lets its pop-in animation settle.
    void Open(const std::string& path, const std::string& screen) {
        ASSERT_TRUE(Click(path));
        ASSERT_TRUE(RunUntil([screen] { return Active(screen); }, 4.0)) << path << " did not open " << screen;
        RunFor(0.8);
    }
};

TEST_P(MenuScreensShot, EveryScreenAndPopUpOfTheMenu) {
    PlayerPrefs::SetInt("CashEarned", 300);
    PlayerPrefs::SetInt("DiamondsEarned", 5);
    ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
    RunFor(0.5);
    Shoot("menu-main", {"MainMenu"});

    // The confirmation pop-up for rating and for leaving.
    ASSERT_NO_FATAL_FAILURE(Open("MainMenu/RateButton", "PopUp/Panel"));
    Shoot("menu-rate-us", {"PopUp/Panel"});
    ASSERT_TRUE(Click("PopUp/Panel/Box/NoButton"));
    ASSERT_TRUE(WaitGone("PopUp/Panel"));
    ASSERT_NO_FATAL_FAILURE(Open("MainMenu/ExitButton", "PopUp/Panel"));
    Shoot("menu-exit", {"PopUp/Panel"});
    ASSERT_TRUE(Click("PopUp/Panel/Box/NoButton"));
    ASSERT_TRUE(WaitGone("PopUp/Panel"));

    // The coin offer; no video fills here, so the answer is the "no video" notice.
    ASSERT_NO_FATAL_FAILURE(Open("MainMenu/Coins/Plus", "WatchCoinAdPanel"));
    Shoot("menu-free-coins", {"WatchCoinAdPanel"});
    ASSERT_TRUE(Click("WatchCoinAdPanel/Box/YesButton"));
    ASSERT_TRUE(RunUntil([] { return Active("VideoNotAvailablePanel") || Active("FailedPanel"); }, 4.0)) << "no answer to WATCH";
    RunFor(0.8);
    const std::string noVideo = Active("VideoNotAvailablePanel") ? "VideoNotAvailablePanel" : "FailedPanel";
    Shoot("menu-video-not-available", {noVideo});
    ASSERT_TRUE(Click(noVideo + "/Box/OkButton"));
    ASSERT_TRUE(WaitGone(noVideo));

    ASSERT_NO_FATAL_FAILURE(Open("MainMenu/SpinButton", "FortuneWheel"));
    Shoot("menu-spin-wheel", {"FortuneWheel"});
    ASSERT_TRUE(Click("FortuneWheel/BackButton"));
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/DailyButton"); }, 4.0));
    RunFor(0.3);
    ASSERT_NO_FATAL_FAILURE(Open("MainMenu/DailyButton", "DailyRewardsPanel"));
    Shoot("menu-daily-calendar", {"DailyRewardsPanel"});
    ASSERT_TRUE(ClickUnder("DailyRewardsPanel", "CloseButton"));
    ASSERT_TRUE(WaitGone("DailyRewardsPanel"));

    // The character screen, then a character for sale: too dear, then bought.
    ASSERT_NO_FATAL_FAILURE(Open("MainMenu/PlayButton", "PlayerSelectionPanel"));
    Shoot("menu-character", {"PlayerSelectionPanel"});
    for (int i = 0; i < 5 && !Active("PlayerSelectionPanel/BuyByCoins"); ++i) {
        ASSERT_TRUE(Click("PlayerSelectionPanel/RightButton"));
        RunFor(0.6);
    }
    ASSERT_TRUE(Active("PlayerSelectionPanel/BuyByCoins")) << "no character is sold for coins";
    Shoot("menu-character-store", {"PlayerSelectionPanel"});
    ASSERT_NO_FATAL_FAILURE(Open("PlayerSelectionPanel/BuyByCoins", "PlayerSelectionPanel/InsufficientCoins"));
    Shoot("menu-not-enough-coins", {"PlayerSelectionPanel/InsufficientCoins"});
    ASSERT_TRUE(Click("PlayerSelectionPanel/InsufficientCoins/Box/OkButton"));
    ASSERT_TRUE(WaitGone("PlayerSelectionPanel/InsufficientCoins"));
    PlayerPrefs::SetInt("CashEarned", 60000);  // a few levels later
    ASSERT_NO_FATAL_FAILURE(Open("PlayerSelectionPanel/BuyByCoins", "PlayerSelectionPanel/PurchasedPanel"));
    Shoot("menu-character-purchased", {"PlayerSelectionPanel/PurchasedPanel"});
    ASSERT_TRUE(Click("PlayerSelectionPanel/PurchasedPanel/Box/OkButton"));
    ASSERT_TRUE(WaitGone("PlayerSelectionPanel/PurchasedPanel"));

    // The mode cards and their unlock questions.
    ASSERT_NO_FATAL_FAILURE(Open("PlayerSelectionPanel/NextButton", "ModeSelection"));
    Shoot("menu-modes", {"ModeSelection"});
    PlayerPrefs::SetInt("CashEarned", 10);
    ASSERT_NO_FATAL_FAILURE(Open("ModeSelection/ModeCard3", "UnlockAdvancedModePanel"));
    Shoot("menu-unlock-advanced", {"UnlockAdvancedModePanel"});
    ASSERT_NO_FATAL_FAILURE(Open("UnlockAdvancedModePanel/Box/YesButton", "InsufficientCash"));
    Shoot("menu-not-enough", {"InsufficientCash"});
    ASSERT_TRUE(Click("InsufficientCash/Box/OkButton"));
    ASSERT_TRUE(WaitGone("InsufficientCash"));
    PlayerPrefs::SetInt("DiamondsEarned", 500);
    ASSERT_NO_FATAL_FAILURE(Open("ModeSelection/ModeCard8", "UnlockHeliModePanel"));
    Shoot("menu-unlock-heli", {"UnlockHeliModePanel"});
    ASSERT_NO_FATAL_FAILURE(Open("UnlockHeliModePanel/Box/YesButton", "PurchasedSuccessfully"));
    Shoot("menu-mode-purchased", {"PurchasedSuccessfully"});
    ASSERT_TRUE(Click("PurchasedSuccessfully/Box/OkButton"));
    ASSERT_TRUE(WaitGone("PurchasedSuccessfully"));

    ASSERT_TRUE(Click("ModeSelection/ModeCard0"));
    RunFor(0.3);
    ASSERT_NO_FATAL_FAILURE(Open("ModeSelection/SelectModeButton", "LevelPanel"));
    Shoot("menu-level-grid", {"LevelPanel"});
    EXPECT_EQ(shots, 17);
}

INSTANTIATE_TEST_SUITE_P(Aspects, MenuScreensShot, testing::ValuesIn(e2e::kAspects), e2e::AspectName);

}  // namespace
