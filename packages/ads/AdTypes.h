// The small records both ad networks speak in: formats, banner places, errors, rewards, paid
// values and the secondary network's outcomes. Plain data; no network state lives here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

/// What kind of ad a unit serves.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// Where a banner sits on the screen.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner's size: the full width of the screen at the network's own height, or a fixed strip.
enum class BannerSize { SmartFullWidth, Standard };

/// The screen orientation an app-open ad is made for.
enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

/// The highest content rating a request may be served (GeneralAudiences for child-directed apps).
enum class ContentRating { Unspecified, GeneralAudiences, ParentalGuidance, Teen, MatureAudiences };

/// A plain ad request; the network's request configuration applies on top.
struct AdRequest {};

/// Why a load or a show failed: a short code ("NoFill", "NoConnection", "NotReady") and a text.
struct AdError {
    std::string code;
    std::string message;
};

/// What a rewarded ad pays, as the network describes it (the game decides the real grant).
struct Reward {
    std::string type = "Reward";  ///< default "Reward"
    double amount = 1.0;          ///< default 1
};

/// Revenue reported for one impression: a currency code and a value in millionths.
struct AdValue {
    std::string currencyCode = "USD";  ///< default "USD"
    int64_t valueMicros = 0;           ///< 64-bit, millionths of the currency
};

/// How a secondary-network video ended.
enum class ShowCompletionState { Completed, Skipped, Unknown };

/// Why the secondary network failed to initialise.
enum class SecondaryInitError { Internal, InvalidArgument };
/// Why a secondary-network placement failed to load.
enum class SecondaryLoadError { NotInitialized, NoFill, NoConnection, Internal };
/// Why a secondary-network placement failed to show.
enum class SecondaryShowError { NotInitialized, NotReady, AlreadyShowing, NoConnection, Internal };

std::string_view ToString(AdFormat format);
std::string_view ToString(BannerPosition position);
std::string_view ToString(ShowCompletionState state);
std::string_view ToString(SecondaryInitError error);
std::string_view ToString(SecondaryLoadError error);
std::string_view ToString(SecondaryShowError error);

/// "top", "bottom", "top-left", "top-right", "bottom-left", "bottom-right", "center" (any case,
/// "centre" too); nullopt for anything else.
std::optional<BannerPosition> ParseBannerPosition(std::string_view text);

}  // namespace ads
