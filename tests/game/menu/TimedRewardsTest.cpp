// The countdown prize: an hour's wait that carries over a restart of the app, becomes claimable
// once, and starts again on a claim; a damaged or future saved time never stretches the wait.
#include "game/menu/TimedRewards.h"

#include "MenuFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/TimedRewardsInterface.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using eng::DateTime;
using eng::PlayerPrefs;

// Pins the wall clock with a DateTime override and lets frames alone advance the countdown, then
// reads the outcome from the prize object and from the panel's text and button. Panel() sets the
// clock before it creates the interface, so a saved start is measured from a known moment. The
// override is global, so TearDown clears it.
class TimedRewardsTest : public MenuTest {
protected:
    void TearDown() override {
        DateTime::SetNowOverride(std::nullopt);
        MenuTest::TearDown();
    }
    TimedRewardsInterface& Panel(DateTime now) {
        DateTime::SetNowOverride(now);
        canvas = &eng::CreateCanvas("Canvas").gameObject();
        eng::GameObject& host = eng::CreateUiObject("TimedPanel", canvas->transform()).gameObject();
        auto& ui = host.AddComponent<TimedRewardsInterface>();
        ui.btnClaim = &eng::CreateUiObject("Claim", host.transform()).gameObject().AddComponent<eng::Button>();
        ui.txtTimeDue = &eng::CreateText("TimeDue", host.transform(), "");
        Tick(2);
        return ui;
    }
    static DateTime Noon() { return DateTime::ParseRoundTrip("2026-12-01T12:00:00.0000000+01:00").value(); }
};

TEST_F(TimedRewardsTest, TheWaitRunsOutOnceAndAClaimStartsItAgain) {
    TimedRewardsInterface& ui = Panel(Noon());
    TimedRewards& prize = TimedRewards::instance();
    prize.maxTime = 10.0f;
    // Reset() comes after the new length, so the countdown runs from 10 s and not from the length
    // the panel started with.
    prize.Reset();
    int calls = 0;
    prize.onCanClaim = [&] { ++calls; };
    RunFor(9.8, 0.1);
    EXPECT_FALSE(prize.canClaim);
    // About 0.2 s is left here and the text drops fractions, so it reads zero before the prize can
    // be claimed.
    EXPECT_EQ(ui.txtTimeDue->text, "00:00:00");
    EXPECT_FALSE(ui.btnClaim->interactable);
    RunFor(0.4, 0.1);
    EXPECT_TRUE(prize.canClaim);
    RunFor(2.0, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui.btnClaim->interactable);
    EXPECT_EQ(ui.txtTimeDue->text, "You prize is ready to be claimed!");
    ui.OnClaimClick();
    EXPECT_FALSE(prize.canClaim);
    // The pinned clock has not moved while the frames ran, so the saved start can be compared for
    // equality.
    EXPECT_EQ(PlayerPrefs::GetString("TimedRewardsTime"), Noon().ToRoundTrip());
    Tick(2);
    EXPECT_EQ(ui.txtTimeDue->text, "00:00:09");
}

TEST_F(TimedRewardsTest, TheWaitCarriesOverARestartAndNeverGrowsPastAnHour) {
    const struct {
        const char* saved;
        const char* left;
    } cases[] = {
        {"2026-12-01T11:20:00.0000000+01:00", "00:19:59"},  // 40 minutes waited before the restart
        {"2026-12-01T10:00:00.0000000+01:00", "You prize is ready to be claimed!"},
        {"2026-12-03T12:00:00.0000000+01:00", "00:59:59"},  // a start in the future: one hour at most
        {"garbage", "00:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The saved time must be in place before Panel() starts the components. With 11:20 saved
        // and noon pinned, 20 minutes are left, and the first frames bring the text to 00:19:59.
        PlayerPrefs::SetString("TimedRewardsTime", c.saved);
        TimedRewardsInterface& ui = Panel(Noon());
        Tick();
        EXPECT_EQ(ui.txtTimeDue->text, c.left);
        EXPECT_FALSE(HasErrorLog());
        // A full teardown and set-up gives each saved time a fresh start; the last SetUp() pairs
        // with the framework's own TearDown().
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace game::test
