// The demo network drawn in the game's own UI: a canvas above every other ("DemoAds", sort
// order 1000) that survives scene loads, holding the banner strip and the full-screen ad:
//
//   DemoAds/Banner                       the strip (top, bottom, a corner or the centre)
//   DemoAds/FullScreen                   a panel over everything; it swallows taps meant below
//   DemoAds/FullScreen/Product           the fake product; tapping it is a click on the ad
//   DemoAds/FullScreen/Countdown         "Close in 2", "Reward in 7 s", "Reward earned"
//   DemoAds/FullScreen/Progress/Fill     the video's progress bar
//   DemoAds/FullScreen/CloseButton       shown once the ad may be closed
//
// Built at first use; rebuilt if something destroyed it.
#pragma once

#include "engine/core/GameObject.h"
#include "packages/ads/DemoAdView.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace ads {

class DemoAdUiView final : public DemoAdView {
public:
    /// Sort order of the ads' canvas: above the game's panels.
    static constexpr int kSortOrder = 1000;

    ~DemoAdUiView() override;
    void ShowScreen(const DemoAdScreen& screen) override;
    void HideScreen() override;
    void ShowBanner(BannerPosition position, const DemoAdLook& look) override;
    void HideBanner() override;

    /// The canvas object, if built.
    eng::GameObject* root() const { return root_.get(); }

private:
    void Build();
    bool built() const { return static_cast<bool>(root_); }

    eng::Ref<eng::GameObject> root_;
    eng::Ref<eng::GameObject> banner_;
    eng::Ref<eng::Text> bannerText_;
    eng::Ref<eng::GameObject> screen_;
    eng::Ref<eng::Image> panel_;
    eng::Ref<eng::Text> title_;
    eng::Ref<eng::Image> productBox_;
    eng::Ref<eng::Button> productButton_;
    eng::Ref<eng::Button> closeButton_;
    eng::Ref<eng::Text> product_;
    eng::Ref<eng::Text> tagline_;
    eng::Ref<eng::Text> countdown_;
    eng::Ref<eng::GameObject> progress_;
    eng::Ref<eng::Image> progressFill_;
    eng::Ref<eng::GameObject> close_;
    eng::Ref<eng::Text> closeLabel_;
};

}  // namespace ads
