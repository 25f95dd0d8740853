// The prize wheel of the menu's spin-and-win panel: a spin costs one free spin or 5000 coins,
// turns the wheel for ten seconds along an easing curve to a slot drawn at random, and pays that
// slot in diamonds (even slots) or coins (odd slots).
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class SpinWheel final : public eng::Behaviour {
public:
    static inline SpinWheel* instance = nullptr;  ///< the live wheel; the first one keeps it

    /// Coins a spin costs when no free spin is held and no video is ready.
    static constexpr int kCoinSpinPrice = 5000;
    /// What a missing balance reads as here: the wheel's own fallbacks, kept as they always were.
    static constexpr int kCashFallback = 500;
    static constexpr int kDiamondFallback = 10;
    /// Seconds the wheel turns, and the whole turns it makes before landing on the slot.
    static constexpr float kSpinSeconds = 10.0f;
    static constexpr float kFullTurnsDegrees = 3600.0f;
    /// Seconds the confetti plays before the prize is paid.
    static constexpr float kCelebrateSeconds = 1.0f;

    // --- Scene content ---
    std::vector<int> prize;                     ///< amount of slot k at index k; 8 slots expected
    std::vector<std::string> rewardStr;         ///< wording of each slot after "Congratulations! You Got "
    std::vector<eng::AnimationCurve> animationCurves;  ///< normalised time -> fraction of the turn; at least one
    eng::Ref<eng::Text> rewardText;             ///< the result line
    eng::Ref<eng::Button> spinButton;
    eng::Ref<eng::GameObject> spinRewardPanel, confettiParticle, rewardedVideoSpinPanel, spinWithCoinPanel,
        notEnoughCoinsPanel, restrictionPanel, wheelSpinSOund;
    eng::Ref<eng::GameObject> prizeSound;       ///< played as the prize is paid (optional)

    // --- State ---
    bool spinning = false;
    int anglePerItem = 45;          ///< 360 / slots in whole-number division, set at start
    int itemNumber = 0;             ///< the slot of the current spin
    bool shouldSpinTheWheel = false;
    int currentTotalSpins = 0;
    int _cash = 0, _diamond = 0;    ///< the balance written by the last payout

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    // --- Buttons ---
    void SpinTheWheel();
    void OnGetSpinBtnClick();
    void SpinWheelUsingCoins();
    void CancelSpinUsingCoins();

    /// Pays slot `itemNumber` and shows the result.
    void GiveRewardOnSpinComplete();

private:
    eng::Routine Spin(float duration, float targetAngle);
    int slotCount() const { return static_cast<int>(prize.size()); }
};

}  // namespace game
