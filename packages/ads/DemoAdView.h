// What the demo network puts on screen, as plain data, and the view that draws it. The network
// owns the timing (countdowns, progress, when the reward is earned); a view only draws the
// latest DemoAdScreen and reports taps through the callbacks the network gives it.
#pragma once

#include "engine/core/Math.h"
#include "packages/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace ads {

/// The generated creative: a coloured panel with a title and a fake product.
struct DemoAdLook {
    std::string title = "Demo ad";  ///< default "Demo ad"
    std::string product;            ///< the fake product advertised
    std::string tagline;            ///< one line under the product
    eng::Color colour{0.2f, 0.4f, 0.8f, 1.0f};
};

/// A full-screen ad as it looks this frame.
struct DemoAdScreen {
    AdFormat format = AdFormat::Interstitial;
    bool secondary = false;       ///< served as a secondary-network placement
    bool rewarded = false;
    DemoAdLook look;
    float progress = -1.0f;       ///< video progress 0..1; -1 when the ad is no video
    std::string countdownText;    ///< "Close in 3", "Reward in 7 s", "Reward earned"
    bool closeVisible = false;    ///< the close button can be tapped
    std::string closeLabel = "Close";
};

class DemoAdView {
public:
    virtual ~DemoAdView() = default;
    /// Draws (or redraws) the full-screen ad; called every frame while it is on screen.
    virtual void ShowScreen(const DemoAdScreen& screen) = 0;
    virtual void HideScreen() = 0;
    /// Shows the banner strip at `position`, replacing any shown before.
    virtual void ShowBanner(BannerPosition position, const DemoAdLook& look) = 0;
    virtual void HideBanner() = 0;

    std::function<void()> onCloseTapped;  ///< set by the network: the close button was tapped
    std::function<void()> onAdTapped;     ///< set by the network: the ad itself was tapped
};

}  // namespace ads

namespace ads {
/// The view the demo network draws with by default: the UI view (DemoAdUiView).
std::unique_ptr<DemoAdView> MakeDefaultDemoAdView();
}  // namespace ads
