// The primary ad network as a game sees it: banner, interstitial, rewarded video, rewarded
// interstitial and app-open ads. Every result arrives as an event on the main thread, in a later
// frame than the call that caused it; no call answers synchronously.
#pragma once

#include "packages/ads/AdTypes.h"
#include "packages/ads/AppOpenAd.h"
#include "packages/ads/BannerAd.h"
#include "packages/ads/InterstitialAd.h"
#include "packages/ads/RewardedAd.h"
#include "packages/ads/RewardedInterstitialAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ads {

class PrimaryAdNetwork {
public:
    using RewardedInterstitialLoaded =
        std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error)>;
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    virtual ~PrimaryAdNetwork() = default;

    /// Starts the network; `onComplete` (may be empty) runs in a later frame.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// Limits every later request to this rating (GeneralAudiences for child-directed apps).
    virtual void SetMaxContentRating(ContentRating rating) = 0;
    virtual ContentRating maxContentRating() const = 0;

    /// A banner for `unitId` at `position`; call Load on it.
    virtual std::shared_ptr<BannerAd> CreateBanner(std::string unitId, BannerSize size, BannerPosition position) = 0;
    /// An interstitial for `unitId`; call Load on it.
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) = 0;
    /// A rewarded video for `unitId`; call Load on it.
    virtual std::shared_ptr<RewardedAd> CreateRewarded(std::string unitId) = 0;
    /// Loads a rewarded interstitial; `done` gets the ad, or nullptr and the error.
    virtual void LoadRewardedInterstitial(std::string unitId, const AdRequest& request, RewardedInterstitialLoaded done) = 0;
    /// Loads an app-open ad for `orientation`; `done` gets the ad, or nullptr and the error.
    virtual void LoadAppOpen(std::string unitId, ScreenOrientation orientation, const AdRequest& request, AppOpenLoaded done) = 0;
};

}  // namespace ads
