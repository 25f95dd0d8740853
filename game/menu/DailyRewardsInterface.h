// The calendar panel of the menu: the day cards, the claim button, the countdown to the next
// claim, the result panel with its video double, and three test buttons that move the clock.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class DailyRewards;

class DailyRewardsInterface final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> dailyRewardCards;  ///< each carries a DailyRewardUI, in day order
    eng::Ref<eng::GameObject> panelReward;                    ///< the claim result panel
    eng::Ref<eng::Text> txtReward;                            ///< its text
    eng::Ref<eng::Button> btnClaim, doubleRewardBtn;
    eng::Ref<eng::GameObject> videoNotAvailablePanel, rewardSuccessPanel, doubleRewardTextPanel, loadingAdPanel;
    eng::Ref<eng::Text> rewardSuccessfulText;
    eng::Ref<eng::Text> txtTimeDue;                           ///< the countdown to the next claim
    eng::Ref<eng::GameObject> claimSound;                     ///< played on a claim (optional)
    int currentDay = 0;                                       ///< the day just claimed
    int finalValue = 0;                                       ///< the doubled amount

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    // --- Buttons ---
    void OnClaimClick();
    void OnDoubleRewardBtnClick();
    void OnCloseRewardsClick();
    void OnResetClick();
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();

    // --- Internal ---
    void UpdateUI();
    void OnClaimPrize(int day);
    void OnPrizeAlreadyClaimed(int day);
    /// The video double's reward action.
    void GiveDoubleReward();
    void DoubleRewardSuccess();

private:
    eng::Routine ShowDailyReward(bool show);
    class DailyRewardUI* Card(int day) const;
    void RefreshBalances() const;
    int listenerId_ = 0;
    /// Whether the current claim's double has been paid; shared with its pending reward action,
    /// so a claim is doubled at most once, even after the menu is gone.
    std::shared_ptr<bool> doublePaid_ = std::make_shared<bool>(true);
};

}  // namespace game
