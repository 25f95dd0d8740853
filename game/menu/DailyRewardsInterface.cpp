/*
 * Connects the calendar's rules to the menu: it draws the day cards, pays claimed rewards and
 * offers a further payment for watching a video. A claim click goes to DailyRewards, which calls
 * back into OnClaimPrize to pay the card, and UpdateUI then redraws from the calendar's new state.
 * UpdateUI only reads that state, so code that changes the clock or the saved claim must call
 * CheckRewards first. Each claim gets its own shared paid flag, which the video callback also
 * holds, so the extra payment is made once even if this panel is destroyed meanwhile.
 */
#include "game/menu/DailyRewardsInterface.h"

#include "engine/services/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/LevelProgress.h"
#include "game/menu/DailyRewardUI.h"
#include "game/menu/DailyRewards.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuAds.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace game {
namespace {

/// Adds `amount` to the saved key `pref` (missing reads 0), held in range like every balance.
void PayInto(const std::string& pref, int amount) {
    // A card without a saved key pays nothing.
    if (!pref.empty()) LevelProgress::AddTo(pref.c_str(), amount, 0);
}

/// "hh:mm:ss" of the time left; hours run past 23 when the clock stands before the last claim.
std::string Remaining(eng::TimeSpan left) {
    // Fractions of a second are cut off; 3725 seconds come out as 01:02:05.
    const long long total = static_cast<long long>(left.TotalSeconds());
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, (total / 60) % 60, total % 60);
}

}  // namespace

const eng::OpTable& DailyRewardsInterface::Ops() const {
    static const eng::OpTable table{
        eng::Op("OnClaimClick", &DailyRewardsInterface::OnClaimClick),
        eng::Op("OnDoubleRewardBtnClick", &DailyRewardsInterface::OnDoubleRewardBtnClick),
        eng::Op("OnCloseRewardsClick", &DailyRewardsInterface::OnCloseRewardsClick),
        eng::Op("OnResetClick", &DailyRewardsInterface::OnResetClick),
        eng::Op("OnAdvanceDayClick", &DailyRewardsInterface::OnAdvanceDayClick),
        eng::Op("OnAdvanceHourClick", &DailyRewardsInterface::OnAdvanceHourClick),
        eng::Op("GiveDoubleReward", &DailyRewardsInterface::GiveDoubleReward),
    };
    return table;
}

void DailyRewardsInterface::Start() {
    DailyRewards& calendar = DailyRewards::instance();
    calendar.CheckRewards();
    // The callbacks hold a checked reference instead of a bare this, so a call after the panel is
    // destroyed does nothing.
    eng::Ref<DailyRewardsInterface> self(this);
    listenerId_ = calendar.AddListeners(
        [self](int day) {
            if (self) self->OnClaimPrize(day);
        },
        [self](int day) {
            if (self) self->OnPrizeAlreadyClaimed(day);
        });
    UpdateUI();
}

void DailyRewardsInterface::OnDestroy() {
    // Uses existing() because instance() would create a new calendar during teardown just to
    // remove a listener from it.
    if (DailyRewards* calendar = DailyRewards::existing()) calendar->RemoveListeners(listenerId_);
}

// Turns a 1-based day into a list index: day 1 is entry 0. Day 0, a day past the list and an empty
// entry all give null, so callers must test the result.
DailyRewardUI* DailyRewardsInterface::Card(int day) const {
    if (day < 1 || day > static_cast<int>(dailyRewardCards.size())) return nullptr;
    const auto& card = dailyRewardCards[static_cast<size_t>(day - 1)];
    return card ? card->GetComponent<DailyRewardUI>() : nullptr;
}

void DailyRewardsInterface::RefreshBalances() const {
    if (MainMenuManager* menu = MainMenuManager::instance) {
        menu->UpdateCash();
        menu->UpdateDiamonds();
    }
}

// Redraws every card from the calendar. The claim button and the countdown text exclude each
// other: one claimable card shows the button and hides the text. A claimable day that has no card
// counts as nothing available.
void DailyRewardsInterface::UpdateUI() {
    DailyRewards& calendar = DailyRewards::instance();
    const int days = static_cast<int>(calendar.rewards.size());
    bool anyAvailable = false;
    for (int i = 1; i <= days; ++i) {
        DailyRewardUI* card = Card(i);
        if (!card) continue;
        card->day = i;
        card->isAvailable = i == calendar.availableReward;
        // After a claim of day 3, cards 1 to 3 are marked claimed; a restarted cycle has
        // lastReward 0, which clears all the marks.
        card->isClaimed = i <= calendar.lastReward;
        card->Refresh();
        anyAvailable = anyAvailable || card->isAvailable;
    }
    StartCoroutine(ShowDailyReward(anyAvailable));
    if (eng::Button* b = btnClaim.get()) b->gameObject().SetActive(anyAvailable);
    if (eng::Text* t = txtTimeDue.get()) t->gameObject().SetActive(!anyAvailable);
}

// Switches the panel one frame after the cards are redrawn, and looks the menu up only then, since
// it may be gone by that time.
eng::Routine DailyRewardsInterface::ShowDailyReward(bool show) {
    co_await eng::NextFrame();
    if (MainMenuManager* menu = MainMenuManager::instance) Show(menu->dailyRewardsPanel, show);
}

void DailyRewardsInterface::Update() {
    eng::Text* due = txtTimeDue.get();
    // The text is hidden while a reward is claimable, so the countdown and the check below rest
    // until the next claim.
    if (!due || !due->gameObject().activeInHierarchy()) return;
    DailyRewards& calendar = DailyRewards::instance();
    const eng::TimeSpan left = calendar.lastRewardTime + eng::TimeSpan::FromHours(24) - calendar.timer;
    // At exactly 24 hours nothing is left and CheckRewards counts one full day, so the countdown
    // ends just as the next day opens.
    if (left > eng::TimeSpan::FromSeconds(0)) {
        due->text = "Return in " + Remaining(left) + " to claim your reward";
    } else {
        calendar.CheckRewards();
        UpdateUI();
    }
}

// --- Claiming ---

void DailyRewardsInterface::OnClaimClick() {
    // With nothing claimable this passes 0, which ClaimPrize reports as already claimed, and
    // nothing is paid.
    DailyRewards& calendar = DailyRewards::instance();
    calendar.ClaimPrize(calendar.availableReward);
    UpdateUI();
}

// Called from inside ClaimPrize, before the claim is saved, so the calendar still shows the state
// before the claim here. currentDay is kept because the video reward arrives later and needs to
// find the same card.
void DailyRewardsInterface::OnClaimPrize(int day) {
    currentDay = day;
    Show(panelReward, true);
    // Off and then on, so that a sound object still on from an earlier claim is switched on
    // afresh.
    Show(claimSound, false);
    Show(claimSound, true);
    DailyRewardUI* card = Card(day);
    if (card) {
        if (eng::Text* t = txtReward.get()) t->text = "You got " + card->rewardTitle + " " + card->rewardTitleValue;
    }
    if (MainMenuManager* menu = MainMenuManager::instance) Show(menu->dailyRewardsPanel, false);
    if (card) PayInto(card->rewardPref, card->rewardVal);
    RefreshBalances();
    const bool offerDouble = card && card->isConsumeable;
    // A new flag for each claim rather than a reset of the old one, which a pending video callback
    // may still hold. A card that offers no double starts as already paid, which blocks both the
    // button and GiveDoubleReward.
    doublePaid_ = std::make_shared<bool>(!offerDouble);
    if (eng::Button* b = doubleRewardBtn.get()) b->interactable = offerDouble;
    Show(doubleRewardTextPanel, offerDouble);
}

void DailyRewardsInterface::OnPrizeAlreadyClaimed(int) {}

void DailyRewardsInterface::OnDoubleRewardBtnClick() {
    if (*doublePaid_) return;  // this claim was already doubled (or offers no double)
    if (!MenuAds::RewardedVideoReadyOnline()) {
        Show(videoNotAvailablePanel, true);
        return;
    }
    Show(panelReward, false);
    Show(loadingAdPanel, true);
    // What the double pays is fixed now: the reward may land after this panel is gone.
    DailyRewardUI* card = Card(currentDay);
    const std::string pref = card ? card->rewardPref : std::string();
    const int amount = card ? 2 * card->rewardVal : 0;
    std::shared_ptr<bool> paid = doublePaid_;
    eng::Ref<DailyRewardsInterface> self(this);
    MenuAds::ShowRewarded([self, paid, pref, amount] {
        if (*paid) return;
        // A live panel pays through its own method, which also updates the balances and shows the
        // success message; without it, only the amount fixed above is paid.
        if (DailyRewardsInterface* ui = self.get()) {
            ui->GiveDoubleReward();
        } else {
            *paid = true;
            PayInto(pref, amount);
        }
    });
}

// Also reachable by name through Ops, so it tests the flag itself and sets it before paying. The
// payment comes on top of the claim: a card worth 100 has already paid 100, and this adds 200.
void DailyRewardsInterface::GiveDoubleReward() {
    if (*doublePaid_) return;
    *doublePaid_ = true;
    Show(loadingAdPanel, false);
    DailyRewardUI* card = Card(currentDay);
    if (!card) return;
    finalValue = 2 * card->rewardVal;
    PayInto(card->rewardPref, finalValue);
    RefreshBalances();
    if (eng::Button* b = doubleRewardBtn.get()) b->interactable = false;
    DoubleRewardSuccess();
}

void DailyRewardsInterface::DoubleRewardSuccess() {
    Show(rewardSuccessPanel, true);
    DailyRewardUI* card = Card(currentDay);
    if (eng::Text* t = rewardSuccessfulText.get())
        t->text = "Congratulations! You Got " + std::to_string(finalValue) + " " + (card ? card->rewardCategory : "");
}

void DailyRewardsInterface::OnCloseRewardsClick() { Show(panelReward, false); }

// --- Test buttons ---

void DailyRewardsInterface::OnResetClick() {
    DailyRewards& calendar = DailyRewards::instance();
    calendar.Reset();
    // CheckRewards leaves lastRewardTime alone when no claim is saved, so the old time has to be
    // cleared here.
    calendar.lastRewardTime = eng::DateTime::MinValue();
    calendar.CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
    DailyRewards& calendar = DailyRewards::instance();
    // Moves the calendar clock but not the saved claim. Pressed once right after claiming day 3 it
    // opens day 4; pressed twice it makes two days and restarts at day 1.
    calendar.timer = calendar.timer.AddDays(1);
    calendar.CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
    DailyRewards& calendar = DailyRewards::instance();
    calendar.timer = calendar.timer.AddHours(1);
    calendar.CheckRewards();
    UpdateUI();
}

}  // namespace game
