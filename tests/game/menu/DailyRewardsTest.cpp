// The daily reward calendar over scripted runs of days: consecutive days, a missed day, the end
// of the cycle, claims a second apart across midnight, a clock turned back, and saved dates that
// are damaged or far ahead. Also the calendar opening by itself and the video double.
#include "game/menu/DailyRewards.h"

#include "MenuFixture.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/menu/DailyRewardUI.h"
#include "game/menu/DailyRewardsInterface.h"
#include "game/menu/MainMenuManager.h"

#include <gtest/gtest.h>

#include <chrono>

namespace game::test {
namespace {

using eng::DateTime;
using eng::PlayerPrefs;

/// 10:00 local (UTC+1) on a winter day.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
    using namespace std::chrono;
    // Midnight local time on 1 December is 23:00 UTC on 30 November, so the base steps back by the
    // hour that the 60 minute offset adds again. At(1, 10) is thus the instant 09:00 UTC. Days
    // count from 1, and the parts are simply added, so an hour of 24 would roll into the next day.
    const auto base = sys_days{year{2026} / December / 1} - hours(1);
    return DateTime(time_point_cast<eng::Ticks>(base + days(day - 1) + hours(hour) + minutes(minute) + seconds(second)),
                    minutes(60));
}

class DailyRewardsTest : public MenuTest {
protected:
    void TearDown() override {
        // The override is static state that outlives the fixture. Without this line a later test
        // would still see a day in December 2026.
        DateTime::SetNowOverride(std::nullopt);
        MenuTest::TearDown();
    }
    /// A menu with the calendar panel: seven cards paying 100, 5, 200, 10, 300, 15 and 1000,
    /// coins on odd days and diamonds on even days; every card but the last offers the double.
    void Launch(DateTime now) {
        // The clock is fixed before the calendar exists, and the ticks come after the fields below
        // are filled, because the calendar takes its starting state from all of them. A test that
        // needs an earlier claim must write the prefs before calling Launch.
        DateTime::SetNowOverride(now);
        menu = &BuildMenu();
        auto& calendar = eng::GameObject::Create("DailyRewards").AddComponent<DailyRewards>();
        calendar.rewards = {100, 5, 200, 10, 300, 15, 1000};
        eng::GameObject& host = eng::CreateUiObject("Calendar", canvas->transform()).gameObject();
        ui = &host.AddComponent<DailyRewardsInterface>();
        for (int day = 1; day <= 7; ++day) {
            eng::GameObject& card = eng::CreateUiObject("Day" + std::to_string(day), canvas->transform()).gameObject();
            auto& c = card.AddComponent<DailyRewardUI>();
            c.txtDay = &eng::CreateText("Day", card.transform(), "");
            c.txtReward = &eng::CreateText("Amount", card.transform(), "");
            c.imgBackground = &card.AddComponent<eng::Image>();
            c.idleSprite = eng::Sprites::White();
            c.availableSprite = eng::Sprites::Circle();
            c.claimedSprite = eng::Sprites::RoundedRect(8);
            c.modeHighlighter = Panel("Today");
            // Parity picks the currency: day 3 reads index 2 and pays 200 into CashEarned, day 4
            // reads index 3 and pays 10 into DiamondsEarned. The scripted run of days repeats this
            // rule when it adds up its totals, so the two must change together.
            const bool coins = day % 2 == 1;
            c.rewardPref = coins ? "CashEarned" : "DiamondsEarned";
            c.rewardVal = calendar.rewards[static_cast<size_t>(day - 1)];
            c.rewardTitle = std::to_string(c.rewardVal);
            c.rewardTitleValue = coins ? "Coins" : "Diamonds";
            c.rewardCategory = c.rewardTitleValue;
            c.isConsumeable = day != 7;
            ui->dailyRewardCards.push_back(card);
        }
        ui->panelReward = Panel("Result");
        ui->txtReward = &eng::CreateText("ResultText", canvas->transform(), "");
        ui->btnClaim = &eng::CreateUiObject("Claim", canvas->transform()).gameObject().AddComponent<eng::Button>();
        ui->doubleRewardBtn = &eng::CreateUiObject("Double", canvas->transform()).gameObject().AddComponent<eng::Button>();
        for (auto* p : {&ui->videoNotAvailablePanel, &ui->rewardSuccessPanel, &ui->doubleRewardTextPanel, &ui->loadingAdPanel})
            *p = Panel("Panel");
        ui->rewardSuccessfulText = &eng::CreateText("SuccessText", canvas->transform(), "");
        ui->txtTimeDue = &eng::CreateText("TimeDue", canvas->transform(), "");
        Tick(2);  // starts, and the calendar opens (or closes) a frame later
    }
    /// Closes the app and opens it again at `now`: a new calendar clock from the device.
    void Relaunch(DateTime now) {
        // Noted before Restart, so that a run without ads stays without them afterwards. The prefs
        // carry over, which is what lets a claim from one launch count in the next.
        const bool ads = AdsManager::instance != nullptr;
        Restart();
        net = std::make_shared<ads::ScriptedAdNetwork>();
        ads::AdSystem::Get().SetNetworks(net, net);
        if (ads) StartAds();
        Launch(now);
    }
    DailyRewards& calendar() { return DailyRewards::instance(); }
    DailyRewardUI& card(int day) { return *ui->dailyRewardCards[static_cast<size_t>(day - 1)]->GetComponent<DailyRewardUI>(); }
    bool CalendarOpen() const { return Shown(menu->dailyRewardsPanel); }
    static int Cash() { return PlayerPrefs::GetInt("CashEarned", 0); }
    static int Gems() { return PlayerPrefs::GetInt("DiamondsEarned", 0); }

    // Launch sets both pointers and Relaunch moves them to new objects, so a reference taken from
    // card() or calendar() must not be used after a relaunch.
    MainMenuManager* menu = nullptr;
    DailyRewardsInterface* ui = nullptr;
};

TEST_F(DailyRewardsTest, AFreshInstallOpensTheCalendarOnDayOneAndAClaimPaysAndSavesIt) {
    Launch(At(1, 10));
    EXPECT_EQ(calendar().availableReward, 1);
    EXPECT_TRUE(CalendarOpen());
    EXPECT_TRUE(ui->btnClaim->gameObject().activeSelf());
    EXPECT_FALSE(ui->txtTimeDue->gameObject().activeSelf());
    EXPECT_EQ(card(1).txtDay->text, "Day 1");
    EXPECT_TRUE(Shown(card(1).modeHighlighter));
    EXPECT_FALSE(Shown(card(2).modeHighlighter));
    ui->OnClaimClick();
    // The menu starts with 1000 coins, and the day 1 card adds 100.
    EXPECT_EQ(Cash(), 1100);
    EXPECT_EQ(menu->CoinsText[0]->text, "1100");
    EXPECT_EQ(ui->txtReward->text, "You got 100 Coins");
    EXPECT_TRUE(Shown(ui->panelReward));
    EXPECT_EQ(PlayerPrefs::GetInt("LastReward", 0), 1);
    // The saved time matches the launch time to the last digit, so the frames that Launch ticks
    // must not show in it. The 24 hour checks in the other tests rest on this.
    EXPECT_EQ(PlayerPrefs::GetString("LastRewardTime"), At(1, 10).ToRoundTrip());
    EXPECT_EQ(calendar().availableReward, 0);
    EXPECT_TRUE(card(1).isClaimed);
    Tick();
    EXPECT_FALSE(CalendarOpen());
    ui->OnClaimClick();  // a second tap pays nothing
    EXPECT_EQ(Cash(), 1100);
}

TEST_F(DailyRewardsTest, AScriptedRunOfDaysFollowsTheTwentyFourHourRules) {
    // Each step relaunches the app at a time and claims whatever is offered.
    const struct {
        DateTime when;
        int offered;  // day claimable then; 0 none
    } run[] = {
        {At(1, 10), 1},
        {At(2, 9, 59), 0},   // 23 h 59 min: not yet
        {At(2, 10), 2},      // 24 h: the next day
        {At(3, 20), 3},      // 34 h: still the next day
        {At(5, 19, 59), 4},  // 47 h 59 min after the last claim
        {At(7, 20), 1},      // 48 h: a day was missed, the cycle starts again
        {At(8, 21), 2},
    };
    // This launch comes first so that the balances exist before they are read. Nothing is claimed
    // in it, so the first step of the loop, at the same time, still finds day 1 on offer.
    Launch(run[0].when);
    int paidCash = 0, paidGems = 0;
    const int startCash = Cash(), startGems = Gems();
    for (const auto& step : run) {
        SCOPED_TRACE(step.when.ToRoundTrip());
        Relaunch(step.when);
        EXPECT_EQ(calendar().availableReward, step.offered);
        EXPECT_EQ(CalendarOpen(), step.offered != 0);
        // A step without an offer leaves the last claim as it was, so the next gap still counts
        // from the earlier one: 10:00 on the 2nd is 24 h after 10:00 on the 1st, not one minute
        // after 9:59.
        if (step.offered == 0) continue;
        ui->OnClaimClick();
        (step.offered % 2 == 1 ? paidCash : paidGems) += card(step.offered).rewardVal;
        EXPECT_EQ(PlayerPrefs::GetInt("LastReward", 0), step.offered);
    }
    // The claimed days are 1, 2, 3, 4, 1 and 2. That makes 100 + 200 + 100 = 400 coins and 5 + 10
    // + 5 = 20 diamonds.
    EXPECT_EQ(Cash(), startCash + paidCash);
    EXPECT_EQ(Gems(), startGems + paidGems);
    EXPECT_TRUE(eng::Log::CapturedContains("Prize reset "));
}

TEST_F(DailyRewardsTest, TheCountdownShowsTheTimeLeftAndOpensTheNextDayWhenItRunsOut) {
    Launch(At(1, 10));
    ui->OnClaimClick();
    Relaunch(At(2, 9, 59));
    EXPECT_TRUE(ui->txtTimeDue->gameObject().activeSelf());
    EXPECT_FALSE(ui->btnClaim->gameObject().activeSelf());
    Tick();
    EXPECT_EQ(ui->txtTimeDue->text, "Return in 00:01:00 to claim your reward");
    RunFor(30.0, 0.25);  // the calendar clock counts game seconds
    EXPECT_EQ(ui->txtTimeDue->text, "Return in 00:00:30 to claim your reward");
    // Thirty seconds were left, so this runs one second past the due time. The claim button
    // appears with the new day, while the menu panel is checked a frame later because the menu
    // opens it on its own tick.
    RunFor(31.0, 0.25);
    EXPECT_EQ(calendar().availableReward, 2);
    EXPECT_TRUE(ui->btnClaim->gameObject().activeSelf());
    Tick();
    EXPECT_TRUE(CalendarOpen());
}

TEST_F(DailyRewardsTest, ClaimsASecondApartAcrossMidnightPayOnce) {
    Launch(At(1, 23, 59, 59));
    ui->OnClaimClick();
    const int cash = Cash();
    Relaunch(At(2, 0, 0, 0));  // a new calendar day, one second later: the same reward day
    EXPECT_EQ(calendar().availableReward, 0);
    // ClaimPrize is called directly, past the hidden claim button, so the refusal has to come from
    // the calendar itself. Day 2 would have paid 5 diamonds, which is why the balance must still
    // be the starting 50.
    calendar().ClaimPrize(2);
    calendar().ClaimPrize(1);
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Gems(), 50);
    // The claim was made at 23:59:59 on the 1st, so this is one second short of 24 hours, and the
    // relaunch after it is exactly 24 hours.
    Relaunch(At(2, 23, 59, 58));
    EXPECT_EQ(calendar().availableReward, 0);
    Relaunch(At(2, 23, 59, 59));
    EXPECT_EQ(calendar().availableReward, 2);
}

TEST_F(DailyRewardsTest, TheLastDayOfTheCycleIsFollowedByDayOne) {
    // The gap is 26 hours, so no day was missed and the calendar would move on to day 8, which has
    // no card. It wraps to day 1 instead, and lastReward drops to 0 so that no card is still
    // marked as claimed.
    PlayerPrefs::SetInt("LastReward", 7);
    PlayerPrefs::SetString("LastRewardTime", At(1, 10).ToRoundTrip());
    Launch(At(2, 12));
    EXPECT_EQ(calendar().availableReward, 1);
    EXPECT_EQ(calendar().lastReward, 0);
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(card(day).isClaimed) << day;
}

TEST_F(DailyRewardsTest, AClockTurnedBackNeverPaysADayTwice) {
    Launch(At(5, 12));
    ui->OnClaimClick();  // day 1, on the 5th at noon
    const int cash = Cash(), gems = Gems();
    // These times lie 25 h, 48 h, 4 days 12 h and one second before the claim. Taking the size of
    // the gap without its sign would offer day 2 for the first and restart the cycle for the
    // longer ones.
    for (DateTime back : {At(4, 11), At(3, 12), At(1, 0), At(5, 11, 59, 59)}) {
        SCOPED_TRACE(back.ToRoundTrip());
        Relaunch(back);
        EXPECT_EQ(calendar().availableReward, 0);
        EXPECT_FALSE(CalendarOpen());
        for (int day = 1; day <= 7; ++day) calendar().ClaimPrize(day);
    }
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(PlayerPrefs::GetString("LastRewardTime"), At(5, 12).ToRoundTrip()) << "the real claim is kept";
    // Noon on the 6th is exactly 24 h after the claim that was kept, so the detour through earlier
    // dates costs the player nothing.
    Relaunch(At(6, 12));  // the clock right again: the next day as usual
    EXPECT_EQ(calendar().availableReward, 2);
}

TEST_F(DailyRewardsTest, ADamagedSavedDateCountsAsNeverClaimedAndAFarFutureOneOffersNothing) {
    const struct {
        const char* saved;
        int offered;
    } cases[] = {
        {"not a date", 1},
        {"2026-13-45T99:00:00.0000000+01:00", 1},
        {"9999-12-31T23:59:59.9999999+00:00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // With day 3 as the last reward, an offer of day 1 shows that an unreadable date discards
        // the saved day too; trusting the number alone would give day 4.
        PlayerPrefs::SetInt("LastReward", 3);
        PlayerPrefs::SetString("LastRewardTime", c.saved);
        Launch(At(1, 10));
        EXPECT_EQ(calendar().availableReward, c.offered);
        const int cash = Cash();
        // The second click finds nothing left to claim, so a readable or repaired date pays at
        // most 100 coins here.
        ui->OnClaimClick();
        ui->OnClaimClick();
        EXPECT_EQ(Cash(), cash + (c.offered ? 100 : 0));
        if (c.offered) {
            EXPECT_EQ(PlayerPrefs::GetString("LastRewardTime"), At(1, 10).ToRoundTrip()) << "a good date replaces it";
        } else {
            Tick();
            EXPECT_EQ(ui->txtTimeDue->text.rfind("Return in ", 0), 0u);
        }
        EXPECT_FALSE(HasErrorLog());
        // Each case gets a fresh fixture. The order matters: ending the loop on SetUp leaves a
        // live fixture for the TearDown that gtest runs after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(DailyRewardsTest, TheVideoDoublePaysTwiceTheCardOnceAndOnlyForAWatchedVideo) {
    StartAds();
    Launch(At(1, 10));
    ui->OnClaimClick();
    EXPECT_EQ(Cash(), 1100);
    EXPECT_TRUE(ui->doubleRewardBtn->interactable);
    EXPECT_TRUE(Shown(ui->doubleRewardTextPanel));
    ui->OnDoubleRewardBtnClick();
    EXPECT_FALSE(Shown(ui->panelReward));
    EXPECT_TRUE(Shown(ui->loadingAdPanel));
    // A video closed early earns nothing. The wait runs beyond the delay after which a watched
    // video pays, so a late payment would be caught, and the next second lets another video load.
    ASSERT_TRUE(net->Close());  // skipped
    RunFor(3.5);
    EXPECT_EQ(Cash(), 1100);
    RunFor(1.0);
    ui->OnDoubleRewardBtnClick();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);
    EXPECT_EQ(Cash(), 1300);  // three times the card in all
    EXPECT_EQ(menu->CoinsText[0]->text, "1300");
    EXPECT_TRUE(Shown(ui->rewardSuccessPanel));
    EXPECT_EQ(ui->rewardSuccessfulText->text, "Congratulations! You Got 200 Coins");
    EXPECT_FALSE(ui->doubleRewardBtn->interactable);
    RunFor(1.0);
    // The calls of the two earlier videos are dropped, so a "show" found below could come only
    // from this last click.
    net->ClearCalls();
    ui->OnDoubleRewardBtnClick();  // already doubled
    EXPECT_FALSE(net->Called("show"));
    EXPECT_EQ(Cash(), 1300);
}

TEST_F(DailyRewardsTest, NoVideoShowsItsPanelAndALastDayCardOffersNoDouble) {
    // Day 6 was claimed exactly 24 hours before the launch, so day 7 is due: 1000 coins on top of
    // the starting 1000.
    PlayerPrefs::SetInt("LastReward", 6);
    PlayerPrefs::SetString("LastRewardTime", At(1, 10).ToRoundTrip());
    Launch(At(2, 10));  // no ad manager: no video
    ASSERT_EQ(calendar().availableReward, 7);
    ui->OnClaimClick();
    EXPECT_EQ(Cash(), 2000);
    EXPECT_FALSE(ui->doubleRewardBtn->interactable);
    EXPECT_FALSE(Shown(ui->doubleRewardTextPanel));
    // The handler is called although its button is disabled, so the handler too must refuse to
    // double the last card.
    ui->OnDoubleRewardBtnClick();
    EXPECT_EQ(Cash(), 2000);
    // Back on day 1, whose card does offer the double, the same click now gets as far as asking
    // for a video and finds no ad manager.
    PlayerPrefs::SetInt("LastReward", 0);
    PlayerPrefs::DeleteKey("LastRewardTime");
    ui->OnResetClick();
    ui->OnClaimClick();
    ui->OnDoubleRewardBtnClick();
    EXPECT_TRUE(Shown(ui->videoNotAvailablePanel));
}

TEST_F(DailyRewardsTest, TheTestButtonsMoveTheCalendarClock) {
    Launch(At(1, 10));
    ui->OnClaimClick();
    // The buttons shift the calendar's own clock while the device time stays at 10:00 on the 1st.
    // One hour is too early for day 2; the further day makes 25 hours, which is enough.
    ui->OnAdvanceHourClick();
    EXPECT_EQ(calendar().availableReward, 0);
    ui->OnAdvanceDayClick();
    EXPECT_EQ(calendar().availableReward, 2);
    ui->OnResetClick();
    EXPECT_EQ(calendar().availableReward, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("LastRewardTime"));
}

}  // namespace
}  // namespace game::test
