// The one place the ad identifiers' defaults are written down. The shipped demo network accepts
// any id; a store build overrides these with the ids its networks' dashboards give it.
#include "game/ads/AdSettings.h"

#include "engine/services/Settings.h"

namespace game::AdSettings {

void RegisterDefaults() {
    using eng::Settings;
    Settings::SetDefault(kAppId, "ironshift-demo-app");
    Settings::SetDefault(kBannerId, "ironshift-banner");
    Settings::SetDefault(kInterId, "ironshift-interstitial");
    Settings::SetDefault(kRewardedId, "ironshift-rewarded");
    Settings::SetDefault(kRewardedInterId, "ironshift-rewarded-interstitial");
    Settings::SetDefault(kAppOpenId, "ironshift-app-open");
    Settings::SetDefault(kNativeId, "ironshift-native");
    Settings::SetDefault(kTestBannerId, "test-banner");
    Settings::SetDefault(kTestInterId, "test-interstitial");
    Settings::SetDefault(kTestRewardedId, "test-rewarded");
    Settings::SetDefault(kTestAppOpenId, "test-app-open");
    Settings::SetDefault(kQuarraGameId, "ironshift-demo-game");
    Settings::SetDefault(kQuarraInterId, "quarra-interstitial");
    Settings::SetDefault(kQuarraRewardedId, "quarra-rewarded");
    Settings::SetDefault(kBannerPosition, "top");  // the touch controls own the bottom edge
    Settings::SetDefault(kTestMode, "true");        // until a store build brings real ids
    Settings::SetDefault(kChildDirected, "false");
}

}  // namespace game::AdSettings
