/*
 * Polls the shared countdown each frame and mirrors it in a button and a text. The wait itself
 * lives in TimedRewards, so the click handlers only forward to it and disable the button at once
 * instead of waiting for the next Update.
 */
#include "game/menu/TimedRewardsInterface.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/TimedRewards.h"

namespace game {

const eng::OpTable& TimedRewardsInterface::Ops() const {
    static const eng::OpTable table{
        eng::Op("OnClaimClick", &TimedRewardsInterface::OnClaimClick),
        eng::Op("OnResetClick", &TimedRewardsInterface::OnResetClick),
    };
    return table;
}

void TimedRewardsInterface::Start() {
    TimedRewards& prize = TimedRewards::instance();
    // This clears canClaim even if the wait is already over; the timer's next Update raises it
    // again and repeats onCanClaim.
    prize.Initialize();
    if (eng::Button* b = btnClaim.get()) b->interactable = false;
}

void TimedRewardsInterface::Update() {
    TimedRewards& prize = TimedRewards::instance();
    eng::Button* claim = btnClaim.get();
    if (prize.canClaim) {
        if (claim) claim->interactable = true;
        if (eng::Text* t = txtTimeDue.get()) t->text = "You prize is ready to be claimed!";
        return;
    }
    if (claim) claim->interactable = false;
    if (eng::Text* t = txtTimeDue.get()) t->text = eng::FormatHms(prize.timer);
}

void TimedRewardsInterface::OnClaimClick() {
    TimedRewards& prize = TimedRewards::instance();
    // Claim itself does not check readiness, so an early click has to be stopped here.
    if (!prize.canClaim) return;
    prize.Claim();
    if (eng::Button* b = btnClaim.get()) b->interactable = false;
}

void TimedRewardsInterface::OnResetClick() {
    TimedRewards::instance().Reset();
    if (eng::Button* b = btnClaim.get()) b->interactable = false;
}

}  // namespace game
