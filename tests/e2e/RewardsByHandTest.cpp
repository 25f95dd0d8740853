// The rewards as a player earns them, by clicks where they are drawn: a spin of the prize wheel
// paid into the balance, the daily reward claimed from the calendar that opens by itself, and
// the level's reward doubled by a video watched to its end on the completion screen.
#include "RealInput.h"
#include "ShortDemoAds.h"

#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/SpinWheel.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/DemoAdNetwork.h"

#include <gtest/gtest.h>

namespace {

using eng::PlayerPrefs;
using game::MainManager;

// Path of the full-screen ad's close button, shared by the caption lookup and by the clicks that
// skip or finish a video.
constexpr const char* kAdClose = "DemoAds/FullScreen/CloseButton";

// Reads the caption of the close button through its "/Text" child. The caption tells a video still
// running ("Skip") from one that has ended. Check Active(kAdClose) first, as the last test does:
// the fallback for a label that isn't found would otherwise be compared with "Skip" too.
std::string CloseLabel() {
    const eng::GameObject* label = eng::GameObject::Find(std::string(kAdClose) + "/Text");
    return label ? label->GetComponent<eng::Text>()->text : "";
}

// Each test writes the saved values it needs before loading a scene, acts through clicks and keys,
// then checks both the saved balance and the texts on screen.
class RewardsByHand : public e2e::RealInputTest {
protected:
    // skipLevelOpening is a global that outlives the test, so it is put back here; left set, it
    // would carry over to later tests in the same process.
    void TearDown() override {
        content::skipLevelOpening = false;
        demo.reset();
        RealInputTest::TearDown();
    }
    // Starts the menu from a known balance, which the expected sums below build on. A failed
    // ASSERT in here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void OpenMenu() {
        PlayerPrefs::SetInt("TutorialLevel", 1);
        PlayerPrefs::SetInt("CashEarned", 3000);
        PlayerPrefs::SetInt("DiamondsEarned", 40);
        eng::SceneManager::LoadScene("splash");
        ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 10.0)) << "the menu never showed";
        RunFor(0.3);
    }
    /// The demo network with short videos, so a rewarded video is really watched and closed.
    void UseDemoAds() { demo = e2e::UseShortDemoAds(); }
    static int Cash() { return PlayerPrefs::GetInt("CashEarned", 0); }
    static int Gems() { return PlayerPrefs::GetInt("DiamondsEarned", 0); }

    // Stays empty in tests that don't call UseDemoAds; resetting it is harmless then.
    std::shared_ptr<ads::DemoAdNetwork> demo;
};

TEST_F(RewardsByHand, ASpinOfTheWheelIsPaidIntoTheBalance) {
    PlayerPrefs::SetInt("TotalSpins", 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_TRUE(Click("MainMenu/SpinButton"));
    ASSERT_TRUE(RunUntil([] { return Active("FortuneWheel/SpinButton"); }, 2.0));
    EXPECT_EQ(eng::GameObject::Find("FortuneWheel/TotalSpins")->GetComponent<eng::Text>()->text, "1");
    ASSERT_TRUE(Click("FortuneWheel/SpinButton"));
    // The spin is charged at the click, before the wheel stops. The default of -1 keeps a missing
    // key from passing as zero spins left.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalSpins", -1), 0);
    EXPECT_FALSE(WhyNotClickable("FortuneWheel/BackButton").empty()) << "nothing else can be pressed mid-spin";
    RunFor(4.0);
    EXPECT_TRUE(Screenshot("rewards-wheel-turning"));
    ASSERT_TRUE(RunUntil([] { return Active("FortuneWheel/SpinRewardPanel"); }, 9.0)) << "the wheel never paid";
    game::SpinWheel* wheel = game::SpinWheel::instance;
    ASSERT_TRUE(wheel);
    // The test doesn't choose where the wheel stops, so it reads the slot and works out the
    // expected payment from it.
    const int slot = wheel->itemNumber;
    const int prize = wheel->prize[static_cast<size_t>(slot)];
    // Odd slots pay coins, even ones (0 included) diamonds. A prize of 500 in slot 3 would give
    // 3500 coins and leave 40 diamonds; a prize of 5 in slot 2 would leave 3000 coins and give 45
    // diamonds.
    EXPECT_EQ(Cash(), 3000 + (slot % 2 == 1 ? prize : 0));
    EXPECT_EQ(Gems(), 40 + (slot % 2 == 0 ? prize : 0));
    RunFor(0.5);
    EXPECT_TRUE(Screenshot("rewards-wheel-prize"));
    ASSERT_TRUE(Click("FortuneWheel/SpinRewardPanel/Box/OkButton"));
    ASSERT_TRUE(Click("FortuneWheel/BackButton"));
    EXPECT_EQ(eng::GameObject::Find("MainMenu/Coins/Value")->GetComponent<eng::Text>()->text, std::to_string(Cash()));
}

TEST_F(RewardsByHand, TheCalendarOpensByItselfAndTheClaimIsPaid) {
    // With both keys gone before the menu loads, no earlier claim is remembered and day 1 can be
    // claimed.
    PlayerPrefs::DeleteKey("LastReward");
    PlayerPrefs::DeleteKey("LastRewardTime");
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    ASSERT_TRUE(Active("DailyRewardsPanel/Frame/ClaimButton")) << "the calendar did not open with day 1 claimable";
    EXPECT_TRUE(Screenshot("rewards-calendar"));
    ASSERT_TRUE(Click("DailyRewardsPanel/Frame/ClaimButton"));
    EXPECT_EQ(Cash(), 3500);
    EXPECT_EQ(PlayerPrefs::GetInt("LastReward", 0), 1);
    ASSERT_TRUE(Active("DailyRewardResult"));
    EXPECT_EQ(eng::GameObject::Find("DailyRewardResult/Box/Reward")->GetComponent<eng::Text>()->text, "You got 500 Coins");
    EXPECT_TRUE(Screenshot("rewards-calendar-claimed"));
    ASSERT_TRUE(Click("DailyRewardResult/Box/CloseButton"));
    ASSERT_TRUE(Click("MainMenu/DailyButton"));  // back to the calendar: the next day is counted down
    ASSERT_TRUE(RunUntil([] { return Active("DailyRewardsPanel/Frame/TimeDue"); }, 1.0));
    // Checked only after the countdown shows, since a closed calendar would also have no active
    // claim button.
    EXPECT_FALSE(Active("DailyRewardsPanel/Frame/ClaimButton"));
    EXPECT_TRUE(Screenshot("rewards-calendar-countdown"));
    EXPECT_EQ(eng::GameObject::Find("MainMenu/Coins/Value")->GetComponent<eng::Text>()->text, "3500");
}

TEST_F(RewardsByHand, TheDriveLadderAnnouncesItsFirstGoalOnceTheCarIsDriven) {
    content::skipLevelOpening = true;
    PlayerPrefs::SetInt("TutorialLevel", 1);
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
    RunFor(0.5);
    ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    PressKey("c");
    ASSERT_TRUE(RunUntil([] { return Active("CarCanvas/DriveRewards"); }, 6.0)) << "the driving HUD never showed";
    // 5.5 seconds stops just short of the six; the one-second drive below then carries the time
    // past it.
    RunFor(5.5);
    EXPECT_FALSE(Active("CarCanvas/DriveRewards/Panel")) << "the goal comes six seconds after the HUD";
    HoldKey("w", 1.0);
    ASSERT_TRUE(Active("CarCanvas/DriveRewards/Panel/RewardSlider"));
    // The match is exact, including the two spaces before 1000.
    EXPECT_EQ(eng::GameObject::Find("CarCanvas/DriveRewards/Panel/GoalText")->GetComponent<eng::Text>()->text,
              "Drive for 60 seconds to get  1000 Coins");
    EXPECT_TRUE(Screenshot("rewards-drive-ladder"));
}

TEST_F(RewardsByHand, TheCompletionRewardIsDoubledByAVideoWatchedToTheEnd) {
    UseDemoAds();
    content::skipLevelOpening = true;  // the completion, not the sky dive before it
    PlayerPrefs::SetInt("TutorialLevel", 1);
    PlayerPrefs::SetInt("CashEarned", 3000);
    PlayerPrefs::SetInt("DiamondsEarned", 40);
    // The menu is bypassed here, so the level is chosen directly, before the scene loads.
    game::MainMenuManager::LevelNum = 1;
    eng::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
    RunFor(2.5);  // the ads load
    ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    MainManager* mm = MainManager::instance;
    // Wins by damage messages instead of fighting. The score is read again before each hit, after
    // a frame has run, so the remaining enemies are left alone once the target is reached.
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        if (!d->isEnemy || d->isDead || mm->pointsScored >= mm->CurrentTarget()) continue;
        d->gameObject().SendMessage("ApplyDamage", 5000);
        Tick();
    }
    ASSERT_TRUE(RunUntil([mm] { return mm->CompletedPanel->activeInHierarchy(); }, 10.0)) << "the level was not won";
    // Taken after the win, so whatever the win has already paid is in the baseline and the checks
    // below measure only what the video adds.
    const int cash = Cash(), gems = Gems();
    EXPECT_EQ(mm->rewardText->text, "1000");
    RunFor(1.5);  // the rows pop in
    // A video skipped part-way pays nothing, and the offer stays.
    ASSERT_TRUE(Click("PanelCanvas/CompletedPanel/Card/DoubleReward"));
    ASSERT_TRUE(RunUntil([] { return Active(kAdClose); }, 5.0)) << "no video showed";
    EXPECT_TRUE(Screenshot("rewards-double-video"));
    ASSERT_TRUE(Click(kAdClose));
    // Longer than the 3.3 seconds allowed for the real payment below, so a late payment for the
    // skipped video would show up here.
    RunFor(3.5);
    EXPECT_EQ(Cash(), cash);
    ASSERT_TRUE(Active("PanelCanvas/CompletedPanel/Card/DoubleReward"));
    // Watched to the end: the level's reward once more.
    ASSERT_TRUE(Click("PanelCanvas/CompletedPanel/Card/DoubleReward"));
    ASSERT_TRUE(RunUntil([] { return Active(kAdClose) && CloseLabel() != "Skip"; }, 6.0)) << "the video never ended";
    ASSERT_TRUE(Click(kAdClose));
    RunFor(3.3);  // the reward delay, in real time under the stopped game
    EXPECT_EQ(Cash(), cash + 1000);
    EXPECT_EQ(Gems(), gems + 10);
    // The labels show the doubled totals, while the balance grows only by the second share: 1000
    // becomes 2000 on the card as 1000 more is paid in, and 20 diamonds stand against the 10 just
    // added.
    EXPECT_EQ(mm->rewardText->text, "2000");
    EXPECT_EQ(mm->diamondsRewardTxt->text, "20");
    // Unlike after the skipped video, the offer is gone once it has paid.
    EXPECT_FALSE(Active("PanelCanvas/CompletedPanel/Card/DoubleReward"));
    EXPECT_TRUE(Screenshot("rewards-doubled"));
}

}  // namespace
