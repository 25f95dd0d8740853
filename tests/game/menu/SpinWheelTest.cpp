// The prize wheel: what each kind of spin costs and when it is refused, where the wheel stops and
// what it pays for each slot, and how often each slot comes up.
#include "game/menu/SpinWheel.h"

#include "MenuFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace game::test {
namespace {

using eng::PlayerPrefs;

/// Degrees between two angles, the short way round.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class SpinWheelTest : public MenuTest {
protected:
    /// A menu and, on its wheel panel, a wheel of eight slots with every panel it shows.
    SpinWheel& BuildWheel() {
        menu = &BuildMenu();
        menu->totalSpinsText = &eng::CreateText("TotalSpins", canvas->transform(), "");
        eng::GameObject& face = eng::CreateUiObject("Wheel", canvas->transform()).gameObject();
        auto& w = face.AddComponent<SpinWheel>();
        w.prize = {5, 500, 10, 1000, 25, 2000, 50, 5000};
        w.rewardStr = {"5 Diamonds", "500 Coins", "10 Diamonds", "1000 Coins", "25 Diamonds", "2000 Coins", "50 Diamonds",
                       "5000 Coins"};
        w.animationCurves = {eng::AnimationCurve({{0, 0, 0, 2.6f}, {1, 1, 0, 0}})};
        w.rewardText = &eng::CreateText("RewardText", canvas->transform(), "");
        w.spinButton = &eng::CreateUiObject("SpinButton", canvas->transform()).gameObject().AddComponent<eng::Button>();
        for (auto* p : {&w.spinRewardPanel, &w.confettiParticle, &w.rewardedVideoSpinPanel, &w.spinWithCoinPanel,
                        &w.notEnoughCoinsPanel, &w.restrictionPanel, &w.wheelSpinSOund})
            *p = Panel("Panel");
        menu->spinWithCoinPanel = w.spinWithCoinPanel;
        Tick();  // both start
        return w;
    }
    /// Frames until the payout (10 s of turning, 1 s of confetti), in steps of `step` seconds.
    void FinishSpin(double step = 1.0 / 60.0) {
        Tick();
        RunFor(SpinWheel::kSpinSeconds + SpinWheel::kCelebrateSeconds + 0.2, step);
    }
    /// Slot `slot` drawn by the next spin: the seed whose first draw of 0..7 is it.
    static void RigDraw(int slot) {
        for (uint32_t seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if (eng::Random::Range(0, 8) != slot) continue;
            eng::Random::InitState(seed);
            return;
        }
    }
    static int Cash() { return PlayerPrefs::GetInt("CashEarned", -1); }
    static int Gems() { return PlayerPrefs::GetInt("DiamondsEarned", -1); }

    MainMenuManager* menu = nullptr;
};

TEST_F(SpinWheelTest, AFreeSpinIsTakenAtOnceAndTheWheelStopsOnTheDrawnSlotAndPaysIt) {
    PlayerPrefs::SetInt("TotalSpins", 2);
    SpinWheel& w = BuildWheel();
    EXPECT_EQ(menu->totalSpinsText->text, "2");  // shown from the wheel's start
    RigDraw(3);
    w.SpinTheWheel();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalSpins", 0), 1);  // before the wheel moves
    EXPECT_EQ(menu->totalSpinsText->text, "1");
    EXPECT_TRUE(Shown(w.restrictionPanel));
    EXPECT_TRUE(Shown(w.wheelSpinSOund));
    Tick();
    EXPECT_TRUE(w.spinning);
    EXPECT_FALSE(w.spinButton->interactable);
    RunFor(5.0);
    EXPECT_EQ(Cash(), 1000) << "nothing is paid while the wheel turns";
    RunFor(SpinWheel::kSpinSeconds + SpinWheel::kCelebrateSeconds - 5.0 + 0.2);
    EXPECT_EQ(w.itemNumber, 3);
    EXPECT_LT(AngleGap(w.transform().localEulerAngles().z, 135.0f), 0.2f);  // 3600 + 45 x 3, ten turns on
    EXPECT_EQ(w.rewardText->text, "Congratulations! You Got 1000 Coins");
    EXPECT_EQ(Cash(), 2000);
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(menu->CoinsText[0]->text, "2000");
    EXPECT_TRUE(Shown(w.spinRewardPanel));
    EXPECT_TRUE(Shown(w.confettiParticle));
    EXPECT_FALSE(Shown(w.restrictionPanel));
    EXPECT_FALSE(Shown(w.wheelSpinSOund));
    EXPECT_TRUE(w.spinButton->interactable);
    EXPECT_TRUE(Sent("Spin_Reward_Delivered"));
}

TEST_F(SpinWheelTest, EachSlotPaysItsAmountIntoItsCurrencyWhereverTheWheelRested) {
    // Even slots pay diamonds, odd slots coins; a wheel resting part-way still lands on the slot.
    const struct {
        int slot;
        float restingAt;
        int cash, gems;
        const char* words;
    } cases[] = {
        {0, 0, 1000, 55, "5 Diamonds"},      {1, 135, 1500, 50, "500 Coins"},   {2, 300, 1000, 60, "10 Diamonds"},
        {5, 20, 3000, 50, "2000 Coins"},     {6, 90, 1000, 100, "50 Diamonds"}, {7, 359, 6000, 50, "5000 Coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        PlayerPrefs::SetInt("TotalSpins", 1);
        SpinWheel& w = BuildWheel();
        w.transform().SetLocalEulerAngles({0, 0, c.restingAt});
        RigDraw(c.slot);
        w.SpinTheWheel();
        FinishSpin();
        EXPECT_LT(AngleGap(w.transform().localEulerAngles().z, 45.0f * c.slot), 0.2f);
        EXPECT_EQ(Cash(), c.cash);
        EXPECT_EQ(Gems(), c.gems);
        EXPECT_EQ(w.rewardText->text, std::string("Congratulations! You Got ") + c.words);
        TearDown();
        SetUp();
    }
}

TEST_F(SpinWheelTest, WithoutSpinsTheButtonOffersAVideoAndTheVideoAddsASpinWithoutSpinning) {
    StartAds();
    SpinWheel& w = BuildWheel();
    w.SpinTheWheel();
    EXPECT_TRUE(Shown(w.rewardedVideoSpinPanel));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalSpins", 0), 0);
    Tick();
    EXPECT_FALSE(w.spinning);
    menu->ShowRewardedVideoForSpin();
    ASSERT_TRUE(net->Close());  // closed early: nothing
    RunFor(3.5);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalSpins", 0), 0);
    EXPECT_FALSE(Shown(menu->spinRewardSuccessPanel));
    RunFor(1.0);  // the next video loads
    menu->ShowRewardedVideoForSpin();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalSpins", 0), 1);
    EXPECT_EQ(menu->totalSpinsText->text, "1");
    EXPECT_TRUE(Shown(menu->spinRewardSuccessPanel));
    EXPECT_FALSE(w.spinning);
    EXPECT_FALSE(w.shouldSpinTheWheel);
}

TEST_F(SpinWheelTest, ACoinSpinCostsFiveThousandAndIsRefusedBelowIt) {
    // No spins and no video: the coin offer. Exactly the price leaves nothing and spins once.
    const struct {
        int balance;
        bool spins;
        int after;
    } cases[] = {{4999, false, 4999}, {5000, true, 0}, {12000, true, 7000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        PlayerPrefs::SetInt("CashEarned", c.balance);
        SpinWheel& w = BuildWheel();
        menu->ShowRewardedVideoForSpin();  // no ad manager: no video
        ASSERT_TRUE(Shown(w.spinWithCoinPanel));
        w.SpinWheelUsingCoins();
        EXPECT_FALSE(Shown(w.spinWithCoinPanel));
        EXPECT_EQ(Cash(), c.after);
        EXPECT_EQ(Shown(w.notEnoughCoinsPanel), !c.spins);
        EXPECT_EQ(w.shouldSpinTheWheel, c.spins);
        EXPECT_EQ(PlayerPrefs::GetInt("TotalSpins", 0), 0) << "a coin spin takes no free spin";
        Tick();
        EXPECT_EQ(w.spinning, c.spins);
        TearDown();
        SetUp();
    }
}

TEST_F(SpinWheelTest, CancellingTheCoinOfferChargesNothing) {
    SpinWheel& w = BuildWheel();
    w.spinWithCoinPanel->SetActive(true);
    w.CancelSpinUsingCoins();
    EXPECT_FALSE(Shown(w.spinWithCoinPanel));
    Tick();
    EXPECT_FALSE(w.spinning);
    EXPECT_EQ(Cash(), 1000);
}

TEST_F(SpinWheelTest, SlotsComeUpEquallyOftenAndTheBalancesGetExactlyWhatWasWon) {
    // Four hundred coin spins in long frames: each slot about one in eight, and every prize paid once.
    constexpr int kSpins = 400;
    PlayerPrefs::SetInt("CashEarned", 5000 * kSpins);
    SpinWheel& w = BuildWheel();
    eng::Random::InitState(2024);
    std::array<int, 8> seen{};
    long long cashWon = 0, gemsWon = 0;
    for (int i = 0; i < kSpins; ++i) {
        w.SpinWheelUsingCoins();
        FinishSpin(0.25);
        ASSERT_FALSE(w.spinning);
        ++seen[static_cast<size_t>(w.itemNumber)];
        (w.itemNumber % 2 == 0 ? gemsWon : cashWon) += w.prize[static_cast<size_t>(w.itemNumber)];
    }
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        // 50 expected; 25..80 is well over four standard deviations either way.
        EXPECT_GT(seen[static_cast<size_t>(slot)], 25);
        EXPECT_LT(seen[static_cast<size_t>(slot)], 80);
    }
    EXPECT_EQ(Cash(), cashWon);
    EXPECT_EQ(Gems(), 50 + gemsWon);
}

}  // namespace
}  // namespace game::test
