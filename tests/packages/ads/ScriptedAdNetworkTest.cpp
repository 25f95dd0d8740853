// The simulated ad objects' rules, driven through the scripted network: answers only in later
// frames, one full-screen ad at a time, rewards only when earned, secondary outcomes.
#include "packages/ads/ScriptedAdNetwork.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using ads::ScriptedAdNetwork;

// Passes one network object for both arguments of SetNetworks, so the same instance answers the
// ad-object tests and the placement tests. It is built anew for each test, so fill settings, held
// loads and initialisation never carry over.
class ScriptedAdNetworkTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        net = std::make_shared<ScriptedAdNetwork>();
        ads::AdSystem::Get().SetNetworks(net, net);
    }
    std::shared_ptr<ScriptedAdNetwork> net;
};

/// Records every event of a rewarded video as a word.
std::vector<std::string>& Watch(ads::RewardedAd& ad, std::vector<std::string>& log) {
    // The handlers keep a reference to the log, so the log has to outlive the ad's last event. The
    // tests declare it before the ad for that reason. The order of the words is the order in which
    // events fired, and that order is what the tests compare.
    ad.onLoaded.Subscribe([&] { log.push_back("loaded"); });
    ad.onFailedToLoad.Subscribe([&](const ads::AdError& e) { log.push_back("load failed " + e.code); });
    ad.onOpened.Subscribe([&] { log.push_back("opened"); });
    ad.onEarnedReward.Subscribe([&](const ads::Reward&) { log.push_back("earned"); });
    ad.onClosed.Subscribe([&] { log.push_back("closed"); });
    ad.onFailedToShow.Subscribe([&](const ads::AdError& e) { log.push_back("show failed " + e.code); });
    return log;
}

TEST_F(ScriptedAdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndCanBeLoadedAgain) {
    struct Case {
        const char* name;
        bool earn;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"watched to the end", true, {"loaded", "opened", "earned", "closed"}},
        {"closed early", false, {"loaded", "opened", "closed"}},
    };
    // Each row gets its own log and ad, while the network and the unit id "rv" are shared. The
    // second row therefore also shows that an earlier showing leaves nothing behind that blocks
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        auto ad = net->CreateRewarded("rv");
        Watch(*ad, log);
        ad->Load({});
        EXPECT_FALSE(ad->IsLoaded());  // never answered inside the call
        Tick();
        ASSERT_TRUE(ad->IsLoaded());
        ad->Show();
        // Only "loaded" is there so far: Show, like Load, reports nothing until a later frame, so
        // "opened" needs the Tick below.
        EXPECT_EQ(log.size(), 1u);
        Tick();
        // Earn has to come before Close, because the reward belongs to the showing in progress. No
        // frame runs between the two calls, so the Tick after them must deliver "earned" before
        // "closed".
        if (c.earn) net->Earn();
        net->Close();
        Tick();
        EXPECT_EQ(log, c.expected);
        // A showing uses the ad up, but not the object: the same instance takes a second Load. The
        // log is compared before that load, so its extra "loaded" does not disturb the expected
        // list.
        EXPECT_FALSE(ad->IsLoaded());
        ad->Load({});
        Tick();
        EXPECT_TRUE(ad->IsLoaded());
    }
}

TEST_F(ScriptedAdNetworkTest, FailuresAreEventsNotCrashes) {
    std::vector<std::string> log;
    auto ad = net->CreateRewarded("rv");
    Watch(*ad, log);
    // Neither failure is fatal to the ad: it still accepts a Load after the refused Show. The
    // codes arrive in the order of the calls, the refused show first and the unfilled load second.
    ad->Show();  // not loaded
    net->SetFill(ads::AdFormat::Rewarded, ScriptedAdNetwork::Fill::NoFill);
    ad->Load({});
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"show failed NotReady", "load failed NoFill"}));

    // One full-screen ad at a time.
    net->SetAllFill(ScriptedAdNetwork::Fill::Fill);
    auto first = net->CreateInterstitial("i1");
    auto second = net->CreateInterstitial("i2");
    std::string secondFailure;
    second->onFailedToShow.Subscribe([&](const ads::AdError& e) { secondFailure = e.code; });
    first->Load({});
    second->Load({});
    Tick();
    // Both ads are loaded and both are shown in the same frame, so readiness cannot explain the
    // refusal. The first call takes the screen, the second ad gets AlreadyShowing, and the current
    // session stays with "i1".
    first->Show();
    second->Show();
    Tick();
    EXPECT_EQ(secondFailure, "AlreadyShowing");
    EXPECT_EQ(net->currentSession()->unitId(), "i1");
}

TEST_F(ScriptedAdNetworkTest, HeldLoadsWaitForTheTestAndADestroyedAdHearsNothing) {
    net->SetFill(ads::AdFormat::Interstitial, ScriptedAdNetwork::Fill::Hold);
    auto kept = net->CreateInterstitial("unit");
    auto dropped = net->CreateInterstitial("unit");
    int droppedEvents = 0;
    dropped->onLoaded.Subscribe([&] { ++droppedEvents; });
    kept->Load({});
    dropped->Load({});
    RunFor(1.0);
    EXPECT_FALSE(kept->IsLoaded());
    // Both ads use the same unit id, so the network counts two separate loads under it, and each
    // AnswerLoad call settles one of them.
    EXPECT_EQ(net->heldLoads("unit"), 2);
    // Destroying the ad does not withdraw its held load: both answers below still return true.
    // Answering twice also means the test need not know which ad is served first.
    dropped->Destroy();
    EXPECT_TRUE(net->AnswerLoad("unit", true));
    EXPECT_TRUE(net->AnswerLoad("unit", true));
    Tick();
    EXPECT_TRUE(kept->IsLoaded());
    EXPECT_EQ(droppedEvents, 0);
}

// Flattens each callback to one line of text, so a whole exchange can be compared as a list. The
// free-text messages are left out; only ids, error codes and end states are recorded.
class Listener : public ads::SecondaryAdListener {
public:
    std::vector<std::string> log;
    void OnInitializationComplete() override { log.push_back("init"); }
    void OnInitializationFailed(ads::SecondaryInitError, const std::string&) override { log.push_back("init failed"); }
    void OnAdLoaded(const std::string& id) override { log.push_back("loaded " + id); }
    void OnAdFailedToLoad(const std::string& id, ads::SecondaryLoadError e, const std::string&) override {
        log.push_back("load failed " + id + " " + std::string(ads::ToString(e)));
    }
    void OnShowFailure(const std::string& id, ads::SecondaryShowError e, const std::string&) override {
        log.push_back("show failed " + id + " " + std::string(ads::ToString(e)));
    }
    void OnShowStart(const std::string& id) override { log.push_back("start " + id); }
    void OnShowComplete(const std::string& id, ads::ShowCompletionState s) override {
        log.push_back("complete " + id + " " + std::string(ads::ToString(s)));
    }
};

TEST_F(ScriptedAdNetworkTest, SecondaryPlacementsReportHowTheVideoEnded) {
    auto listener = std::make_shared<Listener>();
    // The early load is refused rather than kept until initialisation is done. Its failure comes
    // ahead of "init" because it was asked for first.
    net->Load("rewardedVideo", listener);  // before initialisation
    net->Initialize("game", true, listener);
    Tick();
    EXPECT_EQ(listener->log, (std::vector<std::string>{"load failed rewardedVideo NOT_INITIALIZED", "init"}));

    struct Case {
        const char* placement;
        bool earn;
        // Left empty, the network works out the end state itself: an unearned rewardedVideo is
        // SKIPPED, while an interstitial, which has nothing to earn, is COMPLETED. A value here is
        // reported as it stands, as in the UNKNOWN row.
        std::optional<ads::ShowCompletionState> reportAs;
        const char* expected;
    };
    const Case cases[] = {
        {"rewardedVideo", true, std::nullopt, "complete rewardedVideo COMPLETED"},
        {"rewardedVideo", false, std::nullopt, "complete rewardedVideo SKIPPED"},
        {"rewardedVideo", false, ads::ShowCompletionState::Unknown, "complete rewardedVideo UNKNOWN"},
        {"interstitial", false, std::nullopt, "complete interstitial COMPLETED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The listener is shared by all rows, so the log is emptied to drop the previous row's
        // lines, and the initialisation lines before the first row.
        listener->log.clear();
        net->Load(c.placement, listener);
        Tick();
        net->Show(c.placement, listener);
        // The refusal comes while the first show is still running and does not end it: "start" is
        // followed by NOT_READY, and the completion still arrives after Close.
        net->Show(c.placement, listener);  // used up by the first show
        Tick();
        if (c.earn) net->Earn();
        net->Close(c.reportAs);
        Tick();
        const std::string p = c.placement;
        EXPECT_EQ(listener->log, (std::vector<std::string>{"loaded " + p, "start " + p, "show failed " + p + " NOT_READY", c.expected}));
    }
}

}  // namespace
