// Which network each show operation asks first, and what it loads when one network has no fill.
#include "AdsManagerFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using ads::ScriptedAdNetwork;
using Calls = std::vector<std::string>;

// Runs each way of showing an ad against each combination of networks without an ad, and compares
// the exact list of calls the networks receive. A case names the operation, which side is empty
// and the calls expected; one parameterised test sets the fills, starts the manager, runs the
// operation and checks the log. Primary stands for the network addressed by ad format and
// Secondary for the one addressed by placement, whichever of the two an operation asks first.
enum class Empty { None, Primary, Secondary, Both };

struct FallbackCase {
    const char* name;
    // The operation takes the manager as an argument because the table is built before any test
    // has started one.
    std::function<void(AdsManager&)> op;
    Empty empty;
    Calls expected;  // shows and loads the call caused, in order
};

void Interstitial(AdsManager& m) { m.ShowNimboInterstitial(); }
void QuarraInterstitial(AdsManager& m) { m.ShowQuarraInterstital(); }
void RewardedNimboFirst(AdsManager& m) { m.ShowRewardedNimboPriority([] {}); }
void RewardedQuarraFirst(AdsManager& m) { m.ShowRewardedVideoQuarraPriority([] {}); }

// These must match the scripted network's log text exactly. Ads requested by format are logged
// under the format's name, those of the other network under the word placement.
const std::string kShowInter = "show interstitial test-interstitial";
const std::string kLoadInter = "load interstitial test-interstitial";
const std::string kShowQInter = "show placement quarra-interstitial";
const std::string kLoadQInter = "load placement quarra-interstitial";
const std::string kShowVideo = "show rewarded test-rewarded";
const std::string kLoadVideo = "load rewarded test-rewarded";
const std::string kShowQVideo = "show placement quarra-rewarded";
const std::string kLoadQVideo = "load placement quarra-rewarded";

class Fallback : public AdsManagerTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(Fallback, ShowsFromTheRightNetworkAndReloads) {
    const FallbackCase& c = GetParam();
    // Fills are set before StartManager, so the manager never sees a filled network in a case that
    // calls for an empty one. Both matches this condition and the next, so it empties the two
    // sides.
    if (c.empty == Empty::Primary || c.empty == Empty::Both) {
        net->SetFill(ads::AdFormat::Interstitial, ScriptedAdNetwork::Fill::NoFill);
        net->SetFill(ads::AdFormat::Rewarded, ScriptedAdNetwork::Fill::NoFill);
    }
    if (c.empty == Empty::Secondary || c.empty == Empty::Both) {
        net->SetPlacementFill("quarra-interstitial", ScriptedAdNetwork::Fill::NoFill);
        net->SetPlacementFill("quarra-rewarded", ScriptedAdNetwork::Fill::NoFill);
    }
    AdsManager& m = StartManager();
    c.op(m);
    Tick();
    // The whole list is compared, so an extra load or a different order fails just as a missing
    // call does.
    EXPECT_EQ(net->calls(), c.expected);
    // Running out of ads is a normal outcome: even with both networks empty, no error may be
    // logged.
    EXPECT_FALSE(HasErrorLog());
}

// An interstitial is followed by a load on the network that showed it: with Primary empty, the
// first operation shows and reloads the placement and leaves the primary alone. With both empty
// nothing is shown, and both are loaded, the preferred one first. Rewarded videos differ. A shown
// primary video causes no load in RewardedNimboFirst, while RewardedQuarraFirst loads the
// placement after it, since that was the one found empty. When both are empty, the two video
// operations load in the same order, primary first.
INSTANTIATE_TEST_SUITE_P(
    EveryShowOperation, Fallback,
    ::testing::Values(
        FallbackCase{"InterBothFilled", Interstitial, Empty::None, {kShowInter, kLoadInter}},
        FallbackCase{"InterNoPrimary", Interstitial, Empty::Primary, {kShowQInter, kLoadQInter}},
        FallbackCase{"InterNoSecondary", Interstitial, Empty::Secondary, {kShowInter, kLoadInter}},
        FallbackCase{"InterNeither", Interstitial, Empty::Both, {kLoadInter, kLoadQInter}},
        FallbackCase{"QuarraInterBothFilled", QuarraInterstitial, Empty::None, {kShowQInter, kLoadQInter}},
        FallbackCase{"QuarraInterNoSecondary", QuarraInterstitial, Empty::Secondary, {kShowInter, kLoadInter}},
        FallbackCase{"QuarraInterNoPrimary", QuarraInterstitial, Empty::Primary, {kShowQInter, kLoadQInter}},
        FallbackCase{"QuarraInterNeither", QuarraInterstitial, Empty::Both, {kLoadQInter, kLoadInter}},
        FallbackCase{"VideoBothFilled", RewardedNimboFirst, Empty::None, {kShowVideo}},
        FallbackCase{"VideoNoPrimary", RewardedNimboFirst, Empty::Primary, {kShowQVideo, kLoadQVideo}},
        FallbackCase{"VideoNoSecondary", RewardedNimboFirst, Empty::Secondary, {kShowVideo}},
        FallbackCase{"VideoNeither", RewardedNimboFirst, Empty::Both, {kLoadVideo, kLoadQVideo}},
        FallbackCase{"QuarraVideoBothFilled", RewardedQuarraFirst, Empty::None, {kShowQVideo, kLoadQVideo}},
        FallbackCase{"QuarraVideoNoSecondary", RewardedQuarraFirst, Empty::Secondary, {kShowVideo, kLoadQVideo}},
        FallbackCase{"QuarraVideoNoPrimary", RewardedQuarraFirst, Empty::Primary, {kShowQVideo, kLoadQVideo}},
        FallbackCase{"QuarraVideoNeither", RewardedQuarraFirst, Empty::Both, {kLoadVideo, kLoadQVideo}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
