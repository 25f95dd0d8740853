/*
 * Runs the prize wheel from payment to payout. A spin is paid for with a held spin or with coins,
 * and both ways only raise shouldSpinTheWheel. Update picks that request up, draws the winning
 * slot into itemNumber and starts the Spin coroutine. Spin turns the wheel, waits out the
 * celebration and calls GiveRewardOnSpinComplete, which pays whatever slot itemNumber names, so
 * that field must not change in between.
 */
#include "game/menu/SpinWheel.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/LevelProgress.h"
#include "game/levelflow/PlayerPrefHandler.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MainMenuManager.h"

namespace game {

using eng::PlayerPrefs;

const eng::OpTable& SpinWheel::Ops() const {
    static const eng::OpTable table{
        eng::Op("SpinTheWheel", &SpinWheel::SpinTheWheel),
        eng::Op("OnGetSpinBtnClick", &SpinWheel::OnGetSpinBtnClick),
        eng::Op("SpinWheelUsingCoins", &SpinWheel::SpinWheelUsingCoins),
        eng::Op("CancelSpinUsingCoins", &SpinWheel::CancelSpinUsingCoins),
        eng::Op("GiveRewardOnSpinComplete", &SpinWheel::GiveRewardOnSpinComplete),
    };
    return table;
}

void SpinWheel::Awake() {
    if (!instance) instance = this;
}

void SpinWheel::OnDestroy() {
    // A second wheel never took over instance, so destroying it must leave the first one
    // registered.
    if (instance == this) instance = nullptr;
}

void SpinWheel::Start() {
    spinning = false;
    ENG_CHECK_OR_RETURN(slotCount() > 0, "SpinWheel: no prize slots; give the wheel its prize list in the menu content");
    // Whole-number division on purpose: the artwork places slot k at k times this angle.
    anglePerItem = 360 / slotCount();
    // The wheel starts when its panel first opens: show the spins held from then on.
    if (MainMenuManager* menu = MainMenuManager::instance) menu->UpdateTotalSpins();
}

// --- Paying for a spin ---

void SpinWheel::SpinTheWheel() {
    currentTotalSpins = PlayerPrefHandler::GetTotalFortuneSpins();
    if (currentTotalSpins <= 0) {
        // With no spin held, nothing is spent: the player is offered the rewarded video panel
        // instead.
        OnGetSpinBtnClick();
        return;
    }
    // The restriction panel and the spin sound stay on for the whole turn; Spin hides both in its
    // last steps.
    Show(restrictionPanel, true);
    shouldSpinTheWheel = true;
    Show(wheelSpinSOund, true);
    if (MainMenuManager* menu = MainMenuManager::instance) {
        menu->OnSpinWheelClick();
    } else {
        PlayerPrefHandler::SetTotalFortuneSpins(currentTotalSpins - 1);
    }
}

void SpinWheel::OnGetSpinBtnClick() { Show(rewardedVideoSpinPanel, true); }

void SpinWheel::SpinWheelUsingCoins() {
    Show(spinWithCoinPanel, false);
    // Read with the same fallback that AddCash gets below, so the check and the deduction start
    // from the same balance when none is saved. A balance equal to the price is enough.
    const int balance = PlayerPrefs::GetInt(SaveKeys::Cash, kCashFallback);
    if (balance < kCoinSpinPrice) {
        Show(notEnoughCoinsPanel, true);
        return;
    }
    LevelProgress::AddCash(-kCoinSpinPrice, kCashFallback);
    if (MainMenuManager* menu = MainMenuManager::instance) menu->UpdateCash();
    shouldSpinTheWheel = true;
    Show(wheelSpinSOund, true);
    Show(restrictionPanel, true);
}

void SpinWheel::CancelSpinUsingCoins() { Show(spinWithCoinPanel, false); }

// --- The spin ---

void SpinWheel::Update() {
    // A request made during a spin stays raised and starts once that spin has ended.
    if (!shouldSpinTheWheel || spinning || slotCount() == 0) return;
    shouldSpinTheWheel = false;
    if (eng::Button* b = spinButton.get()) b->interactable = false;
    itemNumber = eng::Random::Range(0, slotCount());
    // With 8 slots anglePerItem is 45, so slot 3 aims at 135 degrees plus the full turns.
    // kFullTurnsDegrees must be a multiple of 360, or the wheel would aim beside the drawn slot.
    StartCoroutine(Spin(kSpinSeconds, static_cast<float>(anglePerItem * itemNumber) + kFullTurnsDegrees));
}

eng::Routine SpinWheel::Spin(float duration, float targetAngle) {
    spinning = true;
    float timer = 0.0f;
    const float start = transform().localEulerAngles().z;
    // The turn is measured from where the wheel rests, so it lands on the slot's absolute angle.
    const float turn = targetAngle - start;
    const eng::AnimationCurve linear = eng::AnimationCurve::Linear(0, 0, 1, 1);
    // -1 means the content has no curves, and the turn then runs at constant speed.
    const int curve = animationCurves.empty() ? -1 : eng::Random::Range(0, static_cast<int>(animationCurves.size()));
    eng::Log::Info("Animation Curve No. : {}", curve);
    // This reference is held across frames, so animationCurves must not be resized while the wheel
    // turns.
    const eng::AnimationCurve& ease = curve >= 0 ? animationCurves[static_cast<size_t>(curve)] : linear;
    while (timer < duration) {
        transform().SetLocalEulerAngles({0, 0, start + turn * ease.Evaluate(timer / duration)});
        timer += eng::Time::deltaTime;
        co_await eng::NextFrame();
    }
    Show(confettiParticle, true);
    co_await eng::WaitForSeconds(kCelebrateSeconds);
    // No await follows, so the payout below finishes before Update can draw a new itemNumber.
    spinning = false;
    if (eng::Button* b = spinButton.get()) b->interactable = true;
    eng::Log::Info("Prize: {}", itemNumber < slotCount() ? prize[static_cast<size_t>(itemNumber)] : 0);
    GiveRewardOnSpinComplete();
    Show(wheelSpinSOund, false);
    Show(restrictionPanel, false);
}

// --- Payout ---

void SpinWheel::GiveRewardOnSpinComplete() {
    Show(spinRewardPanel, true);
    // Switched off and on again, so a sound object still active from the previous prize is
    // activated afresh.
    Show(prizeSound, false);
    Show(prizeSound, true);
    // Eight slots alternate diamonds and coins; a ninth slot or later pays nothing.
    if (itemNumber >= 0 && itemNumber < 8 && itemNumber < slotCount()) {
        const int amount = prize[static_cast<size_t>(itemNumber)];
        const std::string words =
            itemNumber < static_cast<int>(rewardStr.size()) ? rewardStr[static_cast<size_t>(itemNumber)] : std::string();
        if (eng::Text* t = rewardText.get()) t->text = "Congratulations! You Got " + words;
        // Slot parity picks the currency, so the order of the prize list matters: an amount of 500
        // in slot 3 adds 500 coins, while in slot 4 it adds 500 diamonds.
        if (itemNumber % 2 == 0) {
            _diamond = LevelProgress::AddDiamonds(amount, kDiamondFallback);
        } else {
            _cash = LevelProgress::AddCash(amount, kCashFallback);
        }
    }
    if (MainMenuManager* menu = MainMenuManager::instance) {
        menu->UpdateCash();
        menu->UpdateDiamonds();
    }
    eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Start, "Spin_Reward_Delivered");
}

}  // namespace game
