// The demo network as a player meets it: fill rate, load delay, offline, the interstitial's
// close countdown and a rewarded video that pays only when watched to the end, all in real time
// while the game is paused.
#include "packages/ads/DemoAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Application.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTesting.h"
#include "support/EngineFixture.h"

#include <fstream>
#include <string>

namespace {

// Each test drives one demo network, registered in both network slots of the ad system. The
// settings give short fixed times: 0.5 s to load, 2 s until an interstitial can be closed and 5 s
// of video. Game time stands still, so every wait below passes only if it counts real time.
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
        // The fixture lets go of the network before the engine is torn down below it.
        net.reset();
        eng::Network::SetOverride(std::nullopt);
        eng::Settings::Reset();
        EngineTest::TearDown();
    }
    /// Taps the ad's close button as a player would; false when it is not on screen.
    bool TapClose() {
        // The button is looked up by its path in the interface, so this fails while the countdown
        // still hides it, and the tests use that as proof that the ad cannot be closed yet.
        if (!eng::ui::TapObject("DemoAds/FullScreen/CloseButton")) return false;
        Tick(2);  // the tap is dispatched, then the closed event arrives
        return true;
    }
    std::shared_ptr<ads::DemoAdNetwork> net;
};

// Requests all five ad formats under each condition and collects the failures in one list. Either
// everything loads and the list is empty, or it holds the same code five times, one for each
// format.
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
        // This format and the rewarded interstitial below report through a callback holding either
        // an ad or an error, while the first three use events; both ways feed the same list.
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
        // Twice the configured load delay of 0.5 s, so each answer, good or bad, must have
        // arrived.
        RunFor(1.0);
        const bool fills = std::string(c.expectedError).empty();
        EXPECT_EQ(banner->isVisible(), fills);
        EXPECT_EQ(inter->IsLoaded(), fills);
        EXPECT_EQ(video->IsLoaded(), fills);
        EXPECT_EQ(appOpen != nullptr, fills);
        EXPECT_EQ(rewardedInter != nullptr, fills);
        EXPECT_EQ(errors, fills ? std::vector<std::string>{} : std::vector<std::string>(5, c.expectedError));
        // In a case without a fill the strip may not exist at all or may exist hidden; both count
        // as not shown.
        eng::GameObject* strip = eng::ui::FindIncludingHidden("DemoAds/Banner");
        EXPECT_EQ(strip && strip->activeInHierarchy(), fills);
        if (fills) {
            // Screen coordinates run downwards here, so a strip along the top edge has its
            // smallest y at 0.
            EXPECT_EQ(strip->GetComponent<eng::RectTransform>()->GetScreenRect().min.y, 0.0f);  // along the top
        }
        // Takes the strip off the screen, or the next case, which expects none, would find this
        // one.
        banner->Destroy();
    }
}

TEST_F(DemoAdNetworkTest, ALoadTakesTheConfiguredRealSeconds) {
    // Set after the network was created in SetUp, so the delay must be read later than that, not
    // stored in the constructor.
    eng::Settings::Override("ads.demo.loadDelay", "2");
    auto inter = net->CreateInterstitial("i");
    inter->Load({});
    RunFor(1.9);
    EXPECT_FALSE(inter->IsLoaded());
    RunFor(0.2);
    EXPECT_TRUE(inter->IsLoaded());
}

// The close delay is 2 s. After one second the text counts the one that is left and a tap finds no
// button; after 2.1 s the button is there and closing clears the screen.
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

// The video lasts 5 s. Leaving after 4 s gives a progress of 0.8 and no reward; after 5.2 s the
// progress stays capped at 1 and the reward has come exactly once. The closed event arrives either
// way, so it must not be taken as a sign of payment.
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
        // The tolerance of 0.02 is a tenth of a second of the 5 s video, enough for the frames
        // around the show.
        EXPECT_NEAR(net->screen()->progress, std::min(1.0, c.watchSeconds / 5.0), 0.02);
        EXPECT_TRUE(TapClose());
        EXPECT_TRUE(closed);
        EXPECT_EQ(earned, c.earned ? 1 : 0);
    }
}

TEST_F(DemoAdNetworkTest, AFullScreenAdHoldsTheAppPausedUntilItGoesByWhateverPath) {
    enum class End { CloseTapped, VideoSkipped, NetworkReplaced };
    for (End end : {End::CloseTapped, End::VideoSkipped, End::NetworkReplaced}) {
        SCOPED_TRACE(static_cast<int>(end));
        // The rounds follow one another within seconds. With the default cap, the last round's
        // interstitial would be refused because of the ads shown before it.
        eng::Settings::Override("ads.demo.frequencyCap", "0");
        std::shared_ptr<ads::InterstitialAd> inter = net->CreateInterstitial("i");
        std::shared_ptr<ads::RewardedAd> video = net->CreateRewarded("r");
        inter->Load({});
        video->Load({});
        RunFor(1.0);
        EXPECT_FALSE(eng::Application::isPaused());
        if (end == End::VideoSkipped) video->Show();
        else inter->Show();
        EXPECT_TRUE(eng::Application::isPaused()) << "paused from the moment the ad goes up";
        // Longer than the 2 s close delay, so the interstitial can be tapped away, but only half
        // of the video, so that round really abandons it.
        RunFor(2.5);
        EXPECT_TRUE(eng::Application::isPaused());
        if (end == End::NetworkReplaced) {
            // A store build swapping networks, or the engine going down, with an ad on screen.
            inter.reset();
            video.reset();
            // Replacing the fixture's pointer and then the ad system's drops the references the
            // test knows of to the old network, so the pause has to end with the network itself,
            // with no closed event asked for.
            net = std::make_shared<ads::DemoAdNetwork>();
            ads::AdSystem::Get().SetNetworks(net, net);
            Tick();
        } else {
            EXPECT_TRUE(TapClose());
        }
        EXPECT_FALSE(eng::Application::isPaused());
    }
}

// Follows one clock: any full-screen ad that goes up starts a new 45 s interval, and inside it
// interstitials and app-open ads are refused while a rewarded video still shows. A refused show
// costs nothing, since the ad stays loaded.
TEST_F(DemoAdNetworkTest, TheFrequencyCapTurnsAwayInterstitialsAndAppOpenAdsButNeverARewardedVideo) {
    // The times below are worked out for 45 s; another default should stop the test here and not
    // confuse the later checks.
    ASSERT_EQ(ads::DemoAdSettings::Read().frequencyCap, 45.0f);
    std::vector<std::string> failures;
    auto first = net->CreateInterstitial("i");
    auto second = net->CreateInterstitial("i");
    auto video = net->CreateRewarded("r");
    second->onFailedToShow.Subscribe([&](const ads::AdError& e) { failures.push_back("inter " + e.code); });
    std::shared_ptr<ads::AppOpenAd> appOpen;
    net->LoadAppOpen("o", ads::ScreenOrientation::LandscapeLeft, {}, [&](auto ad, auto) { appOpen = ad; });
    for (auto* ad : {&first, &second}) (*ad)->Load({});
    video->Load({});
    RunFor(1.0);
    ASSERT_TRUE(first->IsLoaded() && second->IsLoaded() && video->IsLoaded() && appOpen);
    // Subscribed only now, because the app-open ad does not exist until its load has delivered it.
    appOpen->onFailedToPresent.Subscribe([&](const ads::AdError& e) { failures.push_back("app-open " + e.code); });

    first->Show();  // t = 0 of the interval
    RunFor(2.5);
    EXPECT_TRUE(TapClose());
    second->Show();
    appOpen->Show();
    auto third = net->CreateInterstitial("i");
    std::optional<ads::AdError> thirdLoad;
    third->onFailedToLoad.Subscribe([&](const ads::AdError& e) { thirdLoad = e; });
    // Asked for about 2.5 s into the interval. The second interstitial was loaded before the
    // interval began, so the cap acts in two places: on showing an ad and on requesting one.
    third->Load({});
    RunFor(1.0);
    EXPECT_FALSE(net->screen()) << "a second interstitial 3 s after the first";
    EXPECT_EQ(failures, (std::vector<std::string>{"inter FrequencyCapped", "app-open FrequencyCapped"}));
    EXPECT_TRUE(second->IsLoaded()) << "a capped ad stays loaded for later";
    ASSERT_TRUE(thirdLoad);
    EXPECT_EQ(thirdLoad->code, "NoFill") << "a request inside the interval is a no fill";
    // 2.5 s of watching and 1 s of waiting have passed since the first ad went up, which leaves
    // about 41.5 s; the refused attempts did not restart the count.
    EXPECT_NEAR(net->capSecondsLeft(), 45.0 - 3.5, 0.1) << "counted from the first one going up";

    video->Show();  // asked for by the player: never capped, but it starts the interval again
    ASSERT_TRUE(net->screen());
    // No frame has run since the show, so the interval is still exactly full.
    EXPECT_EQ(net->capSecondsLeft(), 45.0);
    EXPECT_TRUE(TapClose());
    // About 47.5 s after the first interstitial but only 44 s after the video, so a refusal here
    // proves that the video moved the start. The 1.1 s further down then carry the clock past 45.
    RunFor(44.0);  // past 45 s since the first interstitial, not yet since the video
    second->Show();
    Tick();
    EXPECT_FALSE(net->screen());
    RunFor(1.1);
    second->Show();
    Tick();
    EXPECT_TRUE(net->screen()) << "the interval since the video is over";
    EXPECT_NEAR(net->capSecondsLeft(), 45.0, 0.05) << "and a new one began";
}

TEST_F(DemoAdNetworkTest, TheCapIsASettingAndANonNumberFallsBackToTheDefault) {
    struct Case {
        const char* value;
        float expected;
        bool warned;
    };
    // Zero is a valid value and turns the cap off without a warning. Values that are not finite
    // fall back to 45, while a negative one is raised to 0, and both leave a warning that names
    // the key.
    for (const Case& c : {Case{"0", 0.0f, false}, Case{"120", 120.0f, false}, Case{"nan", 45.0f, true},
                          Case{"inf", 45.0f, true}, Case{"-5", 0.0f, true}}) {
        SCOPED_TRACE(c.value);
        // Restarted for each row, or a warning from an earlier one would count for a row that
        // expects none.
        eng::Log::StartCapture();  // from a clean slate
        eng::Settings::Override("ads.demo.frequencyCap", c.value);
        EXPECT_EQ(ads::DemoAdSettings::Read().frequencyCap, c.expected);
        EXPECT_EQ(eng::Log::CapturedContains("ads.demo.frequencyCap", eng::LogLevel::Warning), c.warned);
    }
    eng::Settings::Override("ads.demo.closeDelay", "nan");
    // The result is the built-in 3 s and not the 2 s from SetUp, since the override replaced that
    // value.
    EXPECT_EQ(ads::DemoAdSettings::Read().closeDelay, 3.0f) << "a close countdown of nan would never end";

    // With the cap off, interstitials follow one another.
    eng::Settings::Override("ads.demo.frequencyCap", "0");
    eng::Settings::Override("ads.demo.closeDelay", "0");
    for (int i = 0; i < 2; ++i) {
        auto inter = net->CreateInterstitial("i");
        inter->Load({});
        RunFor(1.0);
        inter->Show();
        // With a close delay of 0 a single frame is enough for the close button to appear, so the
        // tap below needs no wait.
        Tick();
        ASSERT_TRUE(net->screen()) << "interstitial " << i;
        EXPECT_TRUE(TapClose());
    }

    {
        // settings.ini in the data folder sets it like every other ads.demo key; --set wins over it.
        eng::Settings::Reset();
        // The temporary stream is closed at the end of this statement, so the line is on disk
        // before Load reads it. The reset above is needed as well: the override of 0 would
        // otherwise hide the file's 12.
        std::ofstream(dataDir->path() / eng::Settings::FileName) << "ads.demo.frequencyCap = 12\n";
        ASSERT_TRUE(eng::Settings::Load(dataDir->path()));
        EXPECT_EQ(ads::DemoAdSettings::Read().frequencyCap, 12.0f);
        ASSERT_TRUE(eng::Settings::OverrideFromText("ads.demo.frequencyCap=30"));
        EXPECT_EQ(ads::DemoAdSettings::Read().frequencyCap, 30.0f);
    }
}

}  // namespace
