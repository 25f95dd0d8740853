// The completion screen's video offer: after a rewarded video the level's reward is paid a
// second time and the screen shows the doubled figures. A completion is doubled at most once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace game {

class DoubleRewardOffer final : public eng::Behaviour {
public:
    /// Seconds of real time the success note stays up.
    static constexpr double kSuccessSeconds = 2.5;
    /// Diamonds the completion pays, whatever the level.
    static constexpr int kCompletionDiamonds = 10;

    std::string pPref = "Player";   ///< held for the content; unused
    bool isShop = false;            ///< held for the content; unused
    eng::Ref<eng::GameObject> doubleRewardBtn;
    eng::Ref<eng::GameObject> levelReardText;  ///< held for the content; unused
    eng::Ref<eng::GameObject> success2xReward;  ///< the "reward doubled" note

    /// The completion's coin reward of a zero-based level.
    static int LevelCoins(int levelNum) { return 500 * levelNum + 500; }

    void OnEnable() override;
    const eng::OpTable& Ops() const override;

    /// The video buttons: request a rewarded video when one is ready; otherwise nothing happens.
    void WatchRewardedVideo();
    void WatchRewardedVideoForTripleReward();
    /// Reward actions: the level's reward once more (double), or twice more (triple).
    void GiveDoubleReward();
    void GiveTripleReward();

private:
    void Request(int times);
    /// Pays `times` more of level `level`'s reward and shows the totals.
    void Pay(int times, int level);
    eng::Routine Disable2xPanel();
    /// Set once this completion has been multiplied; shared with the pending reward action.
    std::shared_ptr<bool> paid_ = std::make_shared<bool>(false);
};

}  // namespace game
