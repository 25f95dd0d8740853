// The drive-time ladder in a small level: each goal paid once at its counted time through the
// level manager, the goal text moving on, counting that survives hiding the HUD, and a bar that
// stands still while the game is paused.
#include "game/menu/SlidersHandler.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "packages/tween/UiPanelAnimation.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using eng::PlayerPrefs;

class SlidersHandlerTest : public LevelSceneTest {
protected:
    /// The ladder on a driving HUD object of a level of mode 0, shown from now on.
    SlidersHandler& BuildLadder() {
        LoadLevel(0, 0);
        eng::Time::timeScale = 1.0f;
        // The HUD is made inactive so that the ladder does not start before its fields are filled.
        // SetActive(true) at the end begins the five second wait, after the balances have been set
        // and noted.
        hud = &MakeObject("DrivingHud", nullptr, false);
        auto& l = hud->AddComponent<SlidersHandler>();
        // These are marks on one running count, not lengths of separate drives: the second goal
        // comes 60 s after the first, at 120. The slider's maximum of 300 matches the last mark.
        l.rewardTime = {60, 120, 180, 240, 300};
        l.rewardSlider = eng::CreateSlider("RewardSlider", hud->transform(), {600, 20}, 0, 300, 0);
        l.rewardSlider->gameObject().SetActive(false);
        l.objectivePanel = MakeObject("ObjectivePanel", &hud->transform(), false);
        l.textObj = MakeObject("TextObj", &hud->transform(), false);
        l.objectiveText = &l.textObj->AddComponent<eng::Text>();
        for (int i = 0; i < 5; ++i)
            l.rewardGA.push_back(&MakeObject("Goal", &hud->transform()).AddComponent<tween::UiPanelAnimation>());
        // The value starts at 7, so that the 0 expected once the HUD is hidden is a visible reset.
        l.Sec15Slider = eng::CreateSlider("Sec15", hud->transform(), {100, 20}, 0, 15, 7);
        PlayerPrefs::SetInt("CashEarned", 2000);
        PlayerPrefs::SetInt("DiamondsEarned", 40);
        cash0 = Cash();
        gems0 = Gems();
        hud->SetActive(true);
        return l;
    }
    /// Frames of 0.1 s (five fixed steps each) for `seconds`.
    void Play(double seconds) { RunFor(seconds, 0.1); }
    static int Cash() { return PlayerPrefs::GetInt("CashEarned", 0); }
    static int Gems() { return PlayerPrefs::GetInt("DiamondsEarned", 0); }

    eng::GameObject* hud = nullptr;
    int cash0 = 0, gems0 = 0;
};

TEST_F(SlidersHandlerTest, EachGoalIsPaidOnceAtItsDriveTimeAndTheTextMovesOn) {
    SlidersHandler& l = BuildLadder();
    EXPECT_FALSE(l.Sec15Slider->gameObject().activeSelf());
    // Counting waits for five seconds of play. The checks at 4.9 s and 5.1 s stand on either side
    // of that moment.
    Play(4.9);
    EXPECT_FALSE(l.isRewardSlider);
    EXPECT_FALSE(l.rewardSlider->gameObject().activeSelf());
    Play(0.2);
    EXPECT_TRUE(l.isRewardSlider);
    EXPECT_TRUE(l.rewardSlider->gameObject().activeSelf());
    Play(1.0);
    EXPECT_TRUE(Shown(l.objectivePanel));
    EXPECT_EQ(l.objectiveText->text, "Drive for 60 seconds to get  1000 Coins");

    // Counted seconds at each check (counting began at 5 s), and what has been paid by then.
    const struct {
        double counted;
        int cash, gems;
        const char* text;
    } checks[] = {
        {59.7, 0, 0, "Drive for 60 seconds to get  1000 Coins"},
        {60.3, 1000, 0, "Drive for 120 seconds to get  50 Diamonds"},
        {119.7, 1000, 0, "Drive for 120 seconds to get  50 Diamonds"},
        {120.3, 1000, 50, "Drive for 180 seconds to get  5000 Coins"},
        {180.3, 6000, 50, "Drive for 240 seconds to get  100 Diamonds"},
        {240.3, 6000, 150, "Drive for 300 seconds to get  10000 Coins"},
        {299.7, 6000, 150, "Drive for 300 seconds to get  10000 Coins"},
        {300.3, 16000, 150, "Drive for 60 seconds to get  1000 Coins"},
        {420.0, 16000, 150, "Drive for 60 seconds to get  1000 Coins"},  // the full bar pays no more
    };
    // About 6.1 s have been played, of which the first five do not count, so the ladder is roughly
    // one second in. The 0.3 s margin around each goal absorbs the remaining tenth.
    double counted = 1.0;
    for (const auto& c : checks) {
        SCOPED_TRACE(c.counted);
        // Only the difference to the previous check is played. The amounts in the table are
        // running totals: 6000 coins at 180.3 s are the 1000 of the first goal plus the 5000 of
        // the third.
        Play(c.counted - counted);
        counted = c.counted;
        EXPECT_EQ(Cash() - cash0, c.cash);
        EXPECT_EQ(Gems() - gems0, c.gems);
        EXPECT_EQ(l.objectiveText->text, c.text);
    }
    for (int goal = 0; goal < 5; ++goal) EXPECT_FALSE(l.rewardGA[static_cast<size_t>(goal)]->enabled()) << goal;
    EXPECT_EQ(MainManager::instance->coinsText->text, std::to_string(Cash()));
}

TEST_F(SlidersHandlerTest, HidingTheHudKeepsTheCountedTimeAndTheGoal) {
    SlidersHandler& l = BuildLadder();
    // Five seconds of waiting plus 100 counted seconds: the goal at 60 is paid and the one at 120
    // is still 20 seconds away.
    Play(5.0 + 100.0);
    ASSERT_EQ(Cash() - cash0, 1000);
    hud->SetActive(false);
    EXPECT_EQ(l.Sec15Slider->value(), 0.0f);
    // Time spent hidden is not counted, and showing the HUD again starts a new five second wait.
    // The bar therefore still stands near 100 after 4.9 s, reaches about 101 at 6.1 s and passes
    // 120 after another 19.5 s.
    Play(30.0);
    hud->SetActive(true);
    EXPECT_FALSE(l.isRewardSlider);
    Play(4.9);
    EXPECT_NEAR(l.rewardSlider->value(), 100.0f, 0.3f);
    Play(1.2);
    EXPECT_EQ(l.objectiveText->text, "Drive for 120 seconds to get  50 Diamonds");
    EXPECT_NEAR(l.rewardSlider->value(), 101.0f, 0.4f);
    Play(19.5);
    EXPECT_EQ(Gems() - gems0, 50);
    EXPECT_EQ(Cash() - cash0, 1000) << "the first goal is not paid again";
}

TEST_F(SlidersHandlerTest, ThePausedGameDoesNotMoveTheBar) {
    SlidersHandler& l = BuildLadder();
    // Five seconds are counted before the pause. The 100 s that follow would carry the bar past
    // the first goal at 60 if paused time counted.
    Play(10.0);
    const float before = l.rewardSlider->value();
    eng::Time::timeScale = 0.0f;
    Play(100.0);
    EXPECT_EQ(l.rewardSlider->value(), before);
    EXPECT_EQ(Cash(), cash0);
    // timeScale is global, so it is put back for whatever runs next.
    eng::Time::timeScale = 1.0f;
}

TEST_F(SlidersHandlerTest, AGoalOutsideTheTablePaysNothingAndOnlyMovesOn) {
    SlidersHandler& l = BuildLadder();
    // The counter is zero-based, so 2 stands for the goal at 180 s. The claim moves it to 3, the
    // goal at 240 s, although index 7 has no reward to pay.
    l.rewardCounter = 2;
    l.ClaimReward(7);
    EXPECT_EQ(l.rewardCounter, 3);
    EXPECT_EQ(Cash(), cash0);
    EXPECT_EQ(Gems(), gems0);
    EXPECT_EQ(l.objectiveText->text, "Drive for 240 seconds to get  100 Diamonds");
    // Index 9 has no goal either, so the text assigned before must stay as it is.
    l.AssignReward(9);
    EXPECT_EQ(l.str, "Drive for 240 seconds to get  100 Diamonds");
}

}  // namespace
}  // namespace game::test
