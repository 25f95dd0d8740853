// A rewarded video of the primary network. The same object can be loaded again after it closes.
// onEarnedReward comes only when the video was watched to the end; closing early earns nothing.
#pragma once

#include "packages/ads/AdEvent.h"
#include "packages/ads/AdTypes.h"

#include <string>

namespace ads {

class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    /// Requests a video; onLoaded or onFailedToLoad follows in a later frame.
    virtual void Load(const AdRequest& request) = 0;
    /// True between onLoaded and Show.
    virtual bool IsLoaded() const = 0;
    /// Plays the video; onFailedToShow when it is not loaded or another ad is showing.
    virtual void Show() = 0;
    /// Releases the video; no event follows afterwards.
    virtual void Destroy() = 0;
    virtual const std::string& unitId() const = 0;

    AdEvent<> onLoaded;
    AdEvent<const AdError&> onFailedToLoad;
    AdEvent<> onOpened;
    AdEvent<const Reward&> onEarnedReward;   ///< watched to the end, before onClosed
    AdEvent<> onClosed;                      ///< off screen again, earned or not
    AdEvent<const AdError&> onFailedToShow;
};

}  // namespace ads
