// A banner of the primary network: a strip that stays on screen over the game until hidden.
#pragma once

#include "packages/ads/AdEvent.h"
#include "packages/ads/AdTypes.h"

#include <string>

namespace ads {

class BannerAd {
public:
    virtual ~BannerAd() = default;

    /// Requests a creative; once loaded the banner shows itself unless Hide was called.
    virtual void Load(const AdRequest& request) = 0;
    /// Shows the banner (at once if loaded, else as soon as it loads).
    virtual void Show() = 0;
    /// Takes the banner off screen; it stays loaded.
    virtual void Hide() = 0;
    /// Removes the banner for good; later calls do nothing.
    virtual void Destroy() = 0;

    virtual bool IsLoaded() const = 0;
    /// Loaded, not hidden and not destroyed: on screen now.
    virtual bool isVisible() const = 0;
    virtual BannerPosition position() const = 0;
    virtual const std::string& unitId() const = 0;

    AdEvent<> onLoaded;                       ///< a creative arrived
    AdEvent<const AdError&> onFailedToLoad;   ///< no creative (no fill, offline ...)
};

}  // namespace ads
