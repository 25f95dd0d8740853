// A full-screen interstitial of the primary network: load once, show once, then make a new one.
#pragma once

#include "packages/ads/AdEvent.h"
#include "packages/ads/AdTypes.h"

#include <string>

namespace ads {

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    /// Requests an ad; onLoaded or onFailedToLoad follows in a later frame.
    virtual void Load(const AdRequest& request) = 0;
    /// True between onLoaded and Show.
    virtual bool IsLoaded() const = 0;
    /// Puts the ad on screen; onFailedToShow when it is not loaded or another ad is showing.
    virtual void Show() = 0;
    /// Releases the ad; no event follows afterwards.
    virtual void Destroy() = 0;
    virtual const std::string& unitId() const = 0;

    AdEvent<> onLoaded;
    AdEvent<const AdError&> onFailedToLoad;
    AdEvent<> onOpened;                      ///< on screen
    AdEvent<> onClicked;
    AdEvent<> onClosed;                      ///< the player closed it
    AdEvent<const AdError&> onFailedToShow;
};

}  // namespace ads
