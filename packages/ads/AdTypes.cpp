// Names of the ad records, for log lines and settings.
#include "packages/ads/AdTypes.h"

#include <algorithm>
#include <cctype>

namespace ads {

// The switch has no default, so a compiler can warn when a new format is left out. The "?" is
// reached only by a value outside the enum, such as a bad cast. The views returned here and by the
// overloads below point at string literals, so they stay valid for the whole run.
std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded interstitial";
        case AdFormat::AppOpen: return "app open";
    }
    return "?";
}

std::string_view ToString(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return "top";
        case BannerPosition::Bottom: return "bottom";
        case BannerPosition::TopLeft: return "top-left";
        case BannerPosition::TopRight: return "top-right";
        case BannerPosition::BottomLeft: return "bottom-left";
        case BannerPosition::BottomRight: return "bottom-right";
        case BannerPosition::Center: return "center";
    }
    return "?";
}

std::string_view ToString(ShowCompletionState state) {
    switch (state) {
        case ShowCompletionState::Completed: return "COMPLETED";
        case ShowCompletionState::Skipped: return "SKIPPED";
        case ShowCompletionState::Unknown: return "UNKNOWN";
    }
    return "?";
}

std::string_view ToString(SecondaryInitError error) {
    switch (error) {
        case SecondaryInitError::Internal: return "INTERNAL_ERROR";
        case SecondaryInitError::InvalidArgument: return "INVALID_ARGUMENT";
    }
    return "?";
}

std::string_view ToString(SecondaryLoadError error) {
    switch (error) {
        case SecondaryLoadError::NotInitialized: return "NOT_INITIALIZED";
        case SecondaryLoadError::NoFill: return "NO_FILL";
        case SecondaryLoadError::NoConnection: return "NO_CONNECTION";
        case SecondaryLoadError::Internal: return "INTERNAL_ERROR";
    }
    return "?";
}

std::string_view ToString(SecondaryShowError error) {
    switch (error) {
        case SecondaryShowError::NotInitialized: return "NOT_INITIALIZED";
        case SecondaryShowError::NotReady: return "NOT_READY";
        case SecondaryShowError::AlreadyShowing: return "ALREADY_SHOWING";
        case SecondaryShowError::NoConnection: return "NO_CONNECTION";
        case SecondaryShowError::Internal: return "INTERNAL_ERROR";
    }
    return "?";
}

// Works on a lower-case copy with spaces and underscores taken out, so "Top Left" and "TOP_LEFT"
// both become "topleft". Hyphens are kept, which is why each corner is compared in two spellings.
// Every name that ToString gives for a position parses back to the same position.
std::optional<BannerPosition> ParseBannerPosition(std::string_view text) {
    std::string t(text);
    // Taking the character as unsigned matters: std::tolower and std::isspace are undefined for
    // negative values, which a plain char can hold for non-ASCII text.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Removes matches anywhere in the text, not just at its ends, so " bottom - right " still
    // reads as "bottom-right".
    t.erase(std::remove_if(t.begin(), t.end(), [](unsigned char c) { return std::isspace(c) || c == '_'; }), t.end());
    if (t == "top") return BannerPosition::Top;
    if (t == "bottom") return BannerPosition::Bottom;
    if (t == "top-left" || t == "topleft") return BannerPosition::TopLeft;
    if (t == "top-right" || t == "topright") return BannerPosition::TopRight;
    if (t == "bottom-left" || t == "bottomleft") return BannerPosition::BottomLeft;
    if (t == "bottom-right" || t == "bottomright") return BannerPosition::BottomRight;
    if (t == "center" || t == "centre") return BannerPosition::Center;
    // Empty or all-blank text ends here too, so the caller has to pick its own fallback position.
    return std::nullopt;
}

}  // namespace ads
