/*
 * Runs a countdown in Update, then passes the grant on by operation name to the handler or manager
 * that the set flag selects. Enabling the pop-up fills its texts and starts the count but does not
 * refill the counter, so a finished count and a cancel each put it back to kCountdownSeconds. Both
 * paths end by hiding the object.
 */
#include "game/ads/RewardedInterstitialHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/modes/DesertGameManager.h"

namespace game {

const eng::OpTable& RewardedInterstitialHandler::Ops() const {
    static const eng::OpTable table{
        eng::Op("StartCountdown", &RewardedInterstitialHandler::StartCountdown),
        eng::Op("GiveReward", &RewardedInterstitialHandler::GiveReward),
        eng::Op("OnCancelRewardedInterstitialClick", &RewardedInterstitialHandler::OnCancelRewardedInterstitialClick),
    };
    return table;
}

void RewardedInterstitialHandler::OnEnable() {
    if (eng::Text* t = headingText.get()) t->text = headingStr;
    if (eng::Text* t = descriptionText.get()) t->text = descriptionStr;
    shouldStartCountdown = true;
}

void RewardedInterstitialHandler::StartCountdown() { shouldStartCountdown = true; }

void RewardedInterstitialHandler::Update() {
    if (!shouldStartCountdown) return;
    adCounter -= eng::Time::deltaTime;
    // The cast drops the fraction: 2.98 shows "2...", 0.4 shows "0...", and a long frame that
    // lands on -1.2 is held at 0 by the max.
    wholeNumberCounter = static_cast<int>(adCounter);
    if (eng::Text* t = counterText.get()) t->text = std::to_string(std::max(wholeNumberCounter, 0)) + "...";
    if (adCounter <= 0.0f) {
        shouldStartCountdown = false;
        adCounter = kCountdownSeconds;
        GiveReward();
    }
}

eng::Behaviour* RewardedInterstitialHandler::ActiveVehicleHandler() const {
    if (eng::Behaviour* car = _carPowersHandler.get(); car && car->gameObject().activeInHierarchy()) return car;
    if (eng::Behaviour* bus = _busPowersHandler.get(); bus && bus->gameObject().activeInHierarchy()) return bus;
    return nullptr;
}

// A null target and one that does not answer op both end in a warning, keyed by op.
void RewardedInterstitialHandler::Call(eng::Behaviour* target, const char* op) const {
    if (!target || !target->CallOp(op))
        eng::Log::WarnOnce(std::string("rewarded-interstitial-") + op, "the countdown pop-up found nothing to answer {}", op);
}

// The first flag set in this order wins, and the pop-up hides even when nothing answered.
void RewardedInterstitialHandler::GiveReward() {
    if (shouldRecoverHealth) {
        Call(_robotPowersHandler.get(), "ShowRewardedIntersitialForHealth");
    } else if (shouldTeleportToDesert) {
        Call(DesertGameManager::instance, "ShowRewardedInterstitalForTeleToDesert");
    } else if (shouldTeleportToCity) {
        Call(DesertGameManager::instance, "ShowRewardedInterstitalForTeleToCity");
    } else if (shouldFillNitro) {
        Call(ActiveVehicleHandler(), "ShowRewardedInterstitialPopupForNitroFill");
    }
    gameObject().SetActive(false);
}

void RewardedInterstitialHandler::OnCancelRewardedInterstitialClick() {
    shouldStartCountdown = false;
    adCounter = kCountdownSeconds;
    gameObject().SetActive(false);
    // Only a nitro cancel is passed on, and no vehicle in play means no call and no warning.
    if (shouldFillNitro)
        if (eng::Behaviour* vehicle = ActiveVehicleHandler()) vehicle->CallOp("OnCancelNitroPopupClick");
}

}  // namespace game
