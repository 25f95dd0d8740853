// The demo ad network with two-second videos that load at once, so a test watches a rewarded
// video to its end (or closes it early) as a player would, in little time.
#pragma once

#include "engine/services/Settings.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/DemoAdNetwork.h"

#include <memory>

namespace e2e {

/// Puts the short demo network behind both ad networks; keep the result for the test's length.
inline std::shared_ptr<ads::DemoAdNetwork> UseShortDemoAds() {
    eng::Settings::Override("ads.demo.videoSeconds", "2");
    eng::Settings::Override("ads.demo.loadDelay", "0.2");
    auto demo = std::make_shared<ads::DemoAdNetwork>();
    ads::AdSystem::Get().SetNetworks(demo, demo);
    return demo;
}

}  // namespace e2e
