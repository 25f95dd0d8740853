// The demo network as a player meets it: fill rate, load delay, offline, the interstitial's
// close countdown and a rewarded video that pays only when watched to the end, all in real time
// while the game is paused.
#include "packages/ads/DemoAdNetwork.h"

#include "engine/core/Time.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTesting.h"
#include "support/EngineFixture.h"

#include <string>

namespace {

class DemoAdNetworkTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Settings::Reset();
        eng::Network::SetOverride(true);
        eng::Settings::Override("ads.demo.loadDelay", "0.5");
        eng::Settings::Override("ads.demo.videoSeconds", "5");
        eng::Settings::Override("ads.demo.closeDelay", "2");
        net = std::make_shared<ads::DemoAdNetwork>();
        ads::AdSystem::Get().SetNetworks(net, net);
        eng::Time::timeScale = 0.0f;  // the game is paused under every ad here
    }
    void TearDown() override {
        net.reset();
        eng::Network::SetOverride(std::nullopt);
        eng::Settings::Reset();
        EngineTest::TearDown();
    }
    /// Taps the ad's close button as a player would; false when it is not on screen.
    bool TapClose() {
        if (!eng::ui::TapObject("DemoAds/FullScreen/CloseButton")) return false;
        Tick(2);  // the tap is dispatched, then the closed event arrives
        return true;
    }
    std::shared_ptr<ads::DemoAdNetwork> net;
};

TEST_F(DemoAdNetworkTest, FillRateAndReachabilityDecideWhetherAnythingLoads) {
    struct Case {
        const char* fillRate;
        bool online;
        const char* expectedError;  // empty: every format loads
    };
    const Case cases[] = {{"1", true, ""}, {"0", true, "NoFill"}, {"1", false, "NoConnection"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("fill ") + c.fillRate + (c.online ? " online" : " offline"));
        eng::Settings::Override("ads.demo.fillRate", c.fillRate);
        eng::Network::SetOverride(c.online);
        std::vector<std::string> errors;
        auto onError = [&](const ads::AdError& e) { errors.push_back(e.code); };
        auto banner = net->CreateBanner("b", ads::BannerSize::SmartFullWidth, ads::BannerPosition::Top);
        auto inter = net->CreateInterstitial("i");
        auto video = net->CreateRewarded("r");
        banner->onFailedToLoad.Subscribe(onError);
        inter->onFailedToLoad.Subscribe(onError);
        video->onFailedToLoad.Subscribe(onError);
        banner->Load({});
        inter->Load({});
        video->Load({});
        std::shared_ptr<ads::AppOpenAd> appOpen;
        net->LoadAppOpen("o", ads::ScreenOrientation::LandscapeLeft, {},
                         [&](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError> e) {
                             appOpen = ad;
                             if (e) onError(*e);
                         });
        std::shared_ptr<ads::RewardedInterstitialAd> rewardedInter;
        net->LoadRewardedInterstitial("ri", {}, [&](std::shared_ptr<ads::RewardedInterstitialAd> ad, std::optional<ads::AdError> e) {
            rewardedInter = ad;
            if (e) onError(*e);
        });
        RunFor(1.0);
        const bool fills = std::string(c.expectedError).empty();
        EXPECT_EQ(banner->isVisible(), fills);
        EXPECT_EQ(inter->IsLoaded(), fills);
        EXPECT_EQ(video->IsLoaded(), fills);
        EXPECT_EQ(appOpen != nullptr, fills);
        EXPECT_EQ(rewardedInter != nullptr, fills);
        EXPECT_EQ(errors, fills ? std::vector<std::string>{} : std::vector<std::string>(5, c.expectedError));
        eng::GameObject* strip = eng::ui::FindIncludingHidden("DemoAds/Banner");
        EXPECT_EQ(strip && strip->activeInHierarchy(), fills);
        if (fills) {
            EXPECT_EQ(strip->GetComponent<eng::RectTransform>()->GetScreenRect().min.y, 0.0f);  // along the top
        }
        banner->Destroy();
    }
}

TEST_F(DemoAdNetworkTest, ALoadTakesTheConfiguredRealSeconds) {
    eng::Settings::Override("ads.demo.loadDelay", "2");
    auto inter = net->CreateInterstitial("i");
    inter->Load({});
    RunFor(1.9);
    EXPECT_FALSE(inter->IsLoaded());
    RunFor(0.2);
    EXPECT_TRUE(inter->IsLoaded());
}

TEST_F(DemoAdNetworkTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    auto inter = net->CreateInterstitial("i");
    bool closed = false;
    inter->onClosed.Subscribe([&] { closed = true; });
    inter->Load({});
    RunFor(1.0);
    inter->Show();
    RunFor(1.0);
    ASSERT_TRUE(net->screen());
    EXPECT_FALSE(net->screen()->closeVisible);
    EXPECT_EQ(net->screen()->countdownText, "Close in 1");
    EXPECT_FALSE(TapClose());
    EXPECT_FALSE(closed);
    RunFor(1.1);
    EXPECT_TRUE(TapClose());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(net->screen());
}

TEST_F(DemoAdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        double watchSeconds;
        bool earned;
    };
    for (const Case c : {Case{4.0, false}, Case{5.2, true}}) {
        SCOPED_TRACE(c.watchSeconds);
        auto video = net->CreateRewarded("r");
        int earned = 0;
        bool closed = false;
        video->onEarnedReward.Subscribe([&](const ads::Reward&) { ++earned; });
        video->onClosed.Subscribe([&] { closed = true; });
        video->Load({});
        RunFor(1.0);
        video->Show();
        RunFor(c.watchSeconds);
        ASSERT_TRUE(net->screen());
        EXPECT_TRUE(net->screen()->closeVisible);  // a video may always be abandoned
        EXPECT_NEAR(net->screen()->progress, std::min(1.0, c.watchSeconds / 5.0), 0.02);
        EXPECT_TRUE(TapClose());
        EXPECT_TRUE(closed);
        EXPECT_EQ(earned, c.earned ? 1 : 0);
    }
}

}  // namespace
