// The ad network Ironshift ships with: both networks simulated locally, with ads drawn in the
// game's own UI. Loads fill with the chance ads.demo.fillRate after ads.demo.loadDelay real
// seconds (never while offline); interstitials get a close button after a short countdown;
// rewarded videos run a progress bar and pay only when watched to the end, and may be closed
// early for nothing. Everything counts real time, so ads work while the game is paused.
// Like a real network it caps how often a publisher may interrupt the player: within
// ads.demo.frequencyCap real seconds of the last full-screen ad, interstitial and app-open
// requests do not fill and a loaded one refuses to show (it stays loaded for later). Rewarded
// formats, which the player asks for, are never capped, but they too start the interval.
#pragma once

#include "packages/ads/DemoAdSettings.h"
#include "packages/ads/DemoAdView.h"
#include "packages/ads/SimulatedAdNetwork.h"

#include <memory>
#include <optional>
#include <random>

namespace ads {

class DemoAdNetwork final : public SimulatedAdNetwork {
public:
    /// Draws through the UI view when the engine has a UI, else through no view at all.
    DemoAdNetwork();
    ~DemoAdNetwork() override;

    /// Replaces the view (null: nothing is drawn; the ads still run). Taps reach TapClose / TapAd.
    void SetView(std::unique_ptr<DemoAdView> view);
    DemoAdView* view() const { return view_.get(); }

    /// The full-screen ad as drawn this frame, if one is on screen.
    const std::optional<DemoAdScreen>& screen() const { return screen_; }
    /// The player tapped the close button: closes the ad when the button is showing.
    void TapClose();
    /// The player tapped the ad itself.
    void TapAd();

    AdValue ImpressionValue(const AdSlot& slot) const override { return {"USD", 1500}; }
    /// Real seconds until the frequency cap lets the next interstitial or app-open ad through; 0 when it does.
    double capSecondsLeft() const;

protected:
    void DecideFill(const AdSlot& slot, FillDone done) override;
    std::optional<AdError> DecideCap(const AdSlot& slot) override;
    void OnSessionOpened(AdSession& session) override;
    void OnSessionEnded(AdSession& session) override;
    void OnBannersChanged() override;
    void OnFrame(double realSeconds) override;

private:
    DemoAdLook MakeLook(const AdSlot& slot);
    void UpdateScreen();

    std::unique_ptr<DemoAdView> view_;
    std::optional<DemoAdScreen> screen_;
    DemoAdSettings settings_;  // as read when the ad on screen opened
    std::mt19937 rng_;
    uint32_t seededWith_ = 0;
    const BannerAd* shownBanner_ = nullptr;
    std::optional<double> lastOpenedAt_;  // Time::unscaledTime when the last full-screen ad went up
};

}  // namespace ads
