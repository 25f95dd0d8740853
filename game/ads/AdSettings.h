// Every identifier of the game's two ad networks is a setting, registered here with its default,
// so a store build changes ids in settings.ini (or with --set) and never in code.
#pragma once

namespace game::AdSettings {

// Keys. Values are read by AdsManager when it wakes.
inline constexpr const char* kAppId = "ads.nimbo.appId";
inline constexpr const char* kBannerId = "ads.nimbo.bannerId";
inline constexpr const char* kInterId = "ads.nimbo.interId";
inline constexpr const char* kRewardedId = "ads.nimbo.rewardedId";
inline constexpr const char* kRewardedInterId = "ads.nimbo.rewardedInterId";
inline constexpr const char* kAppOpenId = "ads.nimbo.appOpenId";
inline constexpr const char* kNativeId = "ads.nimbo.nativeId";
// The primary network's test units, used instead of the four above in test mode (the rewarded
// interstitial has none on purpose: it always asks for its own unit).
inline constexpr const char* kTestBannerId = "ads.nimbo.test.bannerId";
inline constexpr const char* kTestInterId = "ads.nimbo.test.interId";
inline constexpr const char* kTestRewardedId = "ads.nimbo.test.rewardedId";
inline constexpr const char* kTestAppOpenId = "ads.nimbo.test.appOpenId";
inline constexpr const char* kQuarraGameId = "ads.quarra.gameId";
inline constexpr const char* kQuarraInterId = "ads.quarra.interId";
inline constexpr const char* kQuarraRewardedId = "ads.quarra.rewardedId";
inline constexpr const char* kBannerPosition = "ads.bannerPosition";  ///< top, bottom, top-left, ... center
inline constexpr const char* kTestMode = "ads.testMode";
inline constexpr const char* kChildDirected = "ads.childDirected";

/// Registers the default of every key above. Safe to call more than once.
void RegisterDefaults();

}  // namespace game::AdSettings
