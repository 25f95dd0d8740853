// A rewarded interstitial of the primary network: handed over loaded by
// PrimaryAdNetwork::LoadRewardedInterstitial, shown once with a callback that receives the reward.
#pragma once

#include "packages/ads/AdEvent.h"
#include "packages/ads/AdTypes.h"

#include <functional>
#include <string>

namespace ads {

class RewardedInterstitialAd {
public:
    virtual ~RewardedInterstitialAd() = default;

    /// Shows the ad; `onReward` runs (in a later frame) only if the player watches to the end.
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    /// True until shown.
    virtual bool CanShow() const = 0;
    virtual void Destroy() = 0;
    virtual const std::string& unitId() const = 0;

    AdEvent<const AdError&> onFailedToPresent;
    AdEvent<> onPresented;
    AdEvent<> onImpression;
    AdEvent<> onDismissed;                 ///< closed, earned or not
    AdEvent<const AdValue&> onPaid;
};

}  // namespace ads
