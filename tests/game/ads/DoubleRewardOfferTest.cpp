// The completion screen's video offer: the level's reward paid once more after a watched video,
// never for a skipped one, never twice, and still paid when the player has left the level.
#include "game/ads/DoubleRewardOffer.h"

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/levelflow/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using eng::PlayerPrefs;

class DoubleRewardOfferTest : public LevelSceneTest {
protected:
    /// Level index `level` of mode 0, completed: its reward paid and the screen up (time stopped).
    DoubleRewardOffer& Complete(int level) {
        MainManager& mm = LoadLevel(0, level);
        auto& offer = mm.CompletedPanel->AddComponent<DoubleRewardOffer>();
        offer.doubleRewardBtn = MakeObject("DoubleButton", &mm.CompletedPanel->transform());
        offer.success2xReward = MakeObject("Success2x", &mm.CompletedPanel->transform(), false);
        cash0 = Cash();
        gems0 = Gems();
        mm.LevelCompletedCustom();
        return offer;
    }
    static int Cash() { return PlayerPrefs::GetInt("CashEarned", 0); }
    static int Gems() { return PlayerPrefs::GetInt("DiamondsEarned", 0); }
    int cash0 = 0, gems0 = 0;
};

TEST_F(DoubleRewardOfferTest, AWatchedVideoPaysTheLevelsRewardOnceMore) {
    DoubleRewardOffer& offer = Complete(2);
    ASSERT_EQ(Cash() - cash0, 1500);
    ASSERT_EQ(eng::Time::timeScale, 0.0f);
    EXPECT_TRUE(Shown(offer.doubleRewardBtn));
    offer.WatchRewardedVideo();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(2.9);
    EXPECT_EQ(Cash() - cash0, 1500) << "the reward lands after the reward delay";
    RunFor(0.3);
    EXPECT_EQ(Cash() - cash0, 3000);
    EXPECT_EQ(Gems() - gems0, 20);
    EXPECT_EQ(MainManager::instance->rewardText->text, "3000");
    EXPECT_EQ(MainManager::instance->diamondsRewardTxt->text, "20");
    EXPECT_FALSE(Shown(offer.doubleRewardBtn));
    EXPECT_TRUE(Shown(offer.success2xReward));
    RunFor(2.6);
    EXPECT_FALSE(Shown(offer.success2xReward));
    net->ClearCalls();
    offer.WatchRewardedVideo();  // already doubled: no second video
    EXPECT_FALSE(net->Called("show"));
    EXPECT_EQ(Cash() - cash0, 3000);
}

TEST_F(DoubleRewardOfferTest, ASkippedVideoPaysNothingAndTheOfferStays) {
    DoubleRewardOffer& offer = Complete(0);
    offer.WatchRewardedVideo();
    ASSERT_TRUE(net->Close());
    RunFor(4.0);
    EXPECT_EQ(Cash() - cash0, 500);
    EXPECT_TRUE(Shown(offer.doubleRewardBtn));
    offer.WatchRewardedVideo();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);
    EXPECT_EQ(Cash() - cash0, 1000);
    EXPECT_EQ(Gems() - gems0, 20);
}

TEST_F(DoubleRewardOfferTest, TwoVideosBackToBackStillPayOnce) {
    DoubleRewardOffer& offer = Complete(1);
    offer.WatchRewardedVideo();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(1.0);  // the next video is ready before the first reward lands
    offer.WatchRewardedVideo();
    if (net->WatchToEnd()) RunFor(0.1);
    RunFor(4.0);
    EXPECT_EQ(Cash() - cash0, 2000);
}

TEST_F(DoubleRewardOfferTest, ARewardLandingAfterTheLevelIsLeftIsStillPaidForThatLevel) {
    DoubleRewardOffer& offer = Complete(3);
    offer.WatchRewardedVideo();
    ASSERT_TRUE(net->WatchToEnd());
    MainManager::instance->Home();  // the menu loads and LevelNum may change before the payout
    MainMenuManager::LevelNum = 7;
    RunFor(4.0);
    EXPECT_EQ(Cash() - cash0, 4000);
    EXPECT_EQ(Gems() - gems0, 20);
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(DoubleRewardOfferTest, NoVideoReadyDoesNothing) {
    net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
    DoubleRewardOffer& offer = Complete(0);
    offer.WatchRewardedVideo();
    RunFor(4.0);
    EXPECT_EQ(Cash() - cash0, 500);
    EXPECT_TRUE(Shown(offer.doubleRewardBtn));
}

}  // namespace
}  // namespace game::test
