// The rewarded-video contract: the reward action runs once when the video was watched to the
// end, 3 real seconds later on the primary network (the delay image showing meanwhile, even in a
// paused game) and at once on the secondary one, and never on a skip, a close or a failure.
#include "AdsManagerFixture.h"

#include "engine/core/Time.h"
#include "engine/services/Application.h"

namespace game::test {
namespace {

using ads::ScriptedAdNetwork;

enum class Outcome { WatchedToEnd, ClosedEarly, ReportedUnknown, FailedToShow };

struct RewardCase {
    const char* name;
    bool secondary;  // the primary network has no video, so the request falls back
    Outcome outcome;
    int expectedRuns;
};

class RewardOutcome : public AdsManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcome, TheActionRunsOnceAndOnlyWhenEarned) {
    const RewardCase& c = GetParam();
    if (c.secondary) net->SetFill(ads::AdFormat::Rewarded, ScriptedAdNetwork::Fill::NoFill);
    AdsManager& m = StartManager();
    ASSERT_EQ(m.isQuarraRewardedAvailable, true);
    if (c.outcome == Outcome::FailedToShow) net->FailNextShow({"Internal", "the player broke"});

    int runs = 0;
    m.ShowRewardedNimboPriority([&] { ++runs; });
    Tick();
    if (c.outcome != Outcome::FailedToShow) {
        ASSERT_TRUE(net->currentSession());
        EXPECT_EQ(net->currentSession()->isSecondary(), c.secondary);
    }
    switch (c.outcome) {
        case Outcome::WatchedToEnd: net->WatchToEnd(); break;
        case Outcome::ClosedEarly: net->Close(); break;
        case Outcome::ReportedUnknown: net->Earn(), net->Close(ads::ShowCompletionState::Unknown); break;
        case Outcome::FailedToShow: EXPECT_FALSE(net->currentSession()); break;
    }
    Tick(2);
    EXPECT_EQ(runs, c.secondary ? c.expectedRuns : 0);  // the secondary network pays at once
    RunFor(3.0);
    EXPECT_EQ(runs, c.expectedRuns);
    RunFor(5.0);
    EXPECT_EQ(runs, c.expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(
    BothNetworks, RewardOutcome,
    ::testing::Values(RewardCase{"PrimaryWatched", false, Outcome::WatchedToEnd, 1},
                      RewardCase{"PrimaryClosedEarly", false, Outcome::ClosedEarly, 0},
                      RewardCase{"PrimaryFailedToShow", false, Outcome::FailedToShow, 0},
                      RewardCase{"SecondaryWatched", true, Outcome::WatchedToEnd, 1},
                      RewardCase{"SecondarySkipped", true, Outcome::ClosedEarly, 0},
                      RewardCase{"SecondaryUnknownOutcome", true, Outcome::ReportedUnknown, 0},
                      RewardCase{"SecondaryFailedToShow", true, Outcome::FailedToShow, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ThePrimaryRewardComesThreeSecondsAfterItWasEarnedWhileTheVideoStillCoversTheGame) {
    AdsManager& m = StartManager();
    int runs = 0;
    m.ShowRewardedNimboPriority([&] { ++runs; });
    Tick();
    ASSERT_TRUE(net->Earn());  // watched to the end; the player has not closed it yet
    RunFor(3.1);
    EXPECT_TRUE(eng::Application::isPaused()) << "the video is still up, so the game under it is paused";
    EXPECT_EQ(runs, 1) << "the delay counts real time under the paused game";
    ASSERT_TRUE(net->Close());
    Tick(2);
    EXPECT_FALSE(eng::Application::isPaused());
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsManagerTest, ThePrimaryRewardWaitsThreeRealSecondsWithTheDelayImageInAPausedGame) {
    AdsManager& m = StartManager();
    ASSERT_TRUE(m.rewardedDelayImage);
    eng::Time::timeScale = 0.0f;
    int runs = 0;
    m.ShowRewardedNimboPriority([&] { ++runs; });
    Tick();
    net->WatchToEnd();
    Tick();
    EXPECT_TRUE(m.rewardedDelayImage->activeSelf());
    RunFor(2.9);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(m.rewardedDelayImage->activeSelf());
    RunFor(0.2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(m.rewardedDelayImage->activeSelf());
}

TEST_F(AdsManagerTest, ANewerPrimaryRewardCancelsTheOlderDelay) {
    AdsManager& m = StartManager();
    int first = 0, second = 0;
    m.ShowRewardedNimboPriority([&] { ++first; });
    Tick();
    net->WatchToEnd();
    RunFor(1.5);  // the closed video has been loaded again meanwhile
    ASSERT_TRUE(m.isNimboRewardedVideoAvailable());
    m.ShowRewardedNimboPriority([&] { ++second; });
    Tick();
    net->WatchToEnd();
    Tick();
    RunFor(2.9);
    EXPECT_EQ(first + second, 0);
    RunFor(0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace game::test
