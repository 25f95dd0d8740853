// An app-open ad of the primary network: handed over loaded by PrimaryAdNetwork::LoadAppOpen,
// shown once over the whole app.
#pragma once

#include "packages/ads/AdEvent.h"
#include "packages/ads/AdTypes.h"

#include <string>

namespace ads {

class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    /// Shows the ad; onFailedToPresent when it was shown before or another ad is showing.
    virtual void Show() = 0;
    /// True until shown.
    virtual bool CanShow() const = 0;
    virtual void Destroy() = 0;
    virtual const std::string& unitId() const = 0;

    AdEvent<> onDismissed;                  ///< closed by the player
    AdEvent<const AdError&> onFailedToPresent;
    AdEvent<> onPresented;
    AdEvent<> onImpression;
    AdEvent<const AdValue&> onPaid;
};

}  // namespace ads
