// The 3-second countdown pop-up before a rewarded interstitial: it announces a health refill,
// a nitro refill or a teleport, counts 2..., 1..., 0... in game time, then asks the part of the
// game that grants it to show the ad, and hides itself. Cancelling resets the count.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>

namespace eng {
class Text;
}  // namespace eng

namespace game {

class RewardedInterstitialHandler final : public eng::Behaviour {
public:
    static constexpr float kCountdownSeconds = 3.0f;

    /// The powers handlers on the robot, the car and the bus (any behaviour carrying the
    /// refill operations by name).
    eng::Ref<eng::Behaviour> _robotPowersHandler, _carPowersHandler, _busPowersHandler;
    /// Exactly one is set: what this pop-up is for.
    bool shouldRecoverHealth = false, shouldTeleportToDesert = false, shouldTeleportToCity = false,
         shouldFillNitro = false;
    std::string headingStr, descriptionStr;
    eng::Ref<eng::Text> headingText, descriptionText, counterText;
    float adCounter = kCountdownSeconds;
    int wholeNumberCounter = 0;
    bool shouldStartCountdown = false;

    void OnEnable() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

    void StartCountdown();
    void GiveReward();
    void OnCancelRewardedInterstitialClick();

private:
    /// The vehicle handler that is in play: the car's when the car is shown, else the bus's.
    eng::Behaviour* ActiveVehicleHandler() const;
    void Call(eng::Behaviour* target, const char* op) const;
};

}  // namespace game
