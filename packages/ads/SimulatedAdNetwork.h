// Both ad networks simulated in-process: the state of every ad object (loading, loaded, on
// screen, used), the one-ad-at-a-time rule for full-screen ads and the secondary network's
// placements. Subclasses decide only what a real network decides remotely: whether a load fills
// and when, whether a show fails, and what the player does with an ad on screen (an AdSession).
// The demo network and the scripted test network are the two subclasses.
#pragma once

#include "packages/ads/AdSession.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/PrimaryAdNetwork.h"
#include "packages/ads/SecondaryAdNetwork.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ads {

class SimulatedAdNetwork : public PrimaryAdNetwork,
                           public SecondaryAdNetwork,
                           public AdFrameClient,
                           public std::enable_shared_from_this<SimulatedAdNetwork> {
public:
    /// What is being loaded or shown.
    struct AdSlot {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;      ///< unit id, or placement id on the secondary network
        bool secondary = false;  ///< a secondary-network placement
        bool rewarded = false;
    };
    using FillDone = std::function<void(std::optional<AdError> error)>;

    ~SimulatedAdNetwork() override = default;

    // --- PrimaryAdNetwork ---
    void Initialize(std::function<void()> onComplete) override;
    void SetMaxContentRating(ContentRating rating) override { rating_ = rating; }
    ContentRating maxContentRating() const override { return rating_; }
    std::shared_ptr<BannerAd> CreateBanner(std::string unitId, BannerSize size, BannerPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unitId) override;
    std::shared_ptr<RewardedAd> CreateRewarded(std::string unitId) override;
    void LoadRewardedInterstitial(std::string unitId, const AdRequest& request, RewardedInterstitialLoaded done) override;
    void LoadAppOpen(std::string unitId, ScreenOrientation orientation, const AdRequest& request, AppOpenLoaded done) override;

    // --- SecondaryAdNetwork ---
    void Initialize(std::string gameId, bool testMode, std::weak_ptr<SecondaryAdListener> listener) override;
    bool IsInitialized() const override { return secondaryInitialized_; }
    void Load(std::string placementId, std::weak_ptr<SecondaryAdListener> listener) override;
    void Show(std::string placementId, std::weak_ptr<SecondaryAdListener> listener) override;

    // --- AdFrameClient ---
    void AdvanceFrame(double realSeconds) override;

    /// The full-screen ad on screen now, or null.
    std::shared_ptr<AdSession> currentSession() const { return session_; }
    /// True when the secondary placement is loaded and not yet shown.
    bool IsPlacementLoaded(const std::string& placementId) const;
    /// Declares a secondary placement a rewarded video or not. Without this, a placement whose id
    /// contains "reward" (any case) is rewarded, as a dashboard would name it.
    void SetPlacementRewarded(std::string placementId, bool rewarded);
    bool IsPlacementRewarded(const std::string& placementId) const;
    /// Banners on screen now, oldest first.
    std::vector<const BannerAd*> visibleBanners() const;
    /// The game id and test flag the secondary network was initialised with.
    const std::string& secondaryGameId() const { return gameId_; }
    bool secondaryTestMode() const { return testMode_; }

    // --- For the simulated ad objects and sessions; not for game code. ---
    /// Asks DecideFill and delivers its answer through the event queue.
    void RequestFill(const AdSlot& slot, FillDone deliver);
    /// True when the network's frequency cap refuses to show this loaded ad now; `failed` then
    /// hears why in a later frame and the ad stays loaded for a show after the cap.
    bool RefuseCappedShow(const AdSlot& slot, std::function<void(const AdError&)> failed);
    /// Puts a full-screen ad on screen, or answers the failure (in a later frame) when it cannot.
    void OpenSession(const AdSlot& slot, AdSession::Handlers handlers, std::function<void(const AdError&)> failed);
    void EndSession(AdSession& session);
    void BannerVisibilityChanged(const BannerAd& banner, bool visible);
    /// Queues an event on the running engine's ad system.
    void Post(std::function<void()> event);
    /// The revenue an impression reports.
    virtual AdValue ImpressionValue(const AdSlot& slot) const { return {"USD", 1000}; }
    /// The reward record a rewarded unit pays.
    virtual Reward RewardFor(const AdSlot& slot) const { return {}; }

protected:
    /// Decides a load: call `done` once, now or later (any frame), with nullopt for a fill.
    virtual void DecideFill(const AdSlot& slot, FillDone done) = 0;
    /// A failure to show a loaded ad, if the network should fail it (the ad is used up).
    virtual std::optional<AdError> DecideShow(const AdSlot& slot) { return std::nullopt; }
    /// A frequency cap refusing a show for now (the ad stays loaded); none by default.
    virtual std::optional<AdError> DecideCap(const AdSlot& slot) { return std::nullopt; }
    /// Whether the secondary network's initialisation fails (with a message).
    virtual std::optional<std::string> DecideSecondaryInit(const std::string& gameId);
    /// A full-screen ad went on screen; the session is the player's to close.
    virtual void OnSessionOpened(AdSession& session) {}
    /// The session closed (it stays readable until the next frame).
    virtual void OnSessionEnded(AdSession& session) {}
    /// The set of visible banners changed.
    virtual void OnBannersChanged() {}
    /// Every frame, after the open session's clock moved on.
    virtual void OnFrame(double realSeconds) {}

private:
    enum class PlacementState { Idle, Loading, Loaded };
    struct Placement {
        PlacementState state = PlacementState::Idle;
        std::weak_ptr<SecondaryAdListener> listener;
    };

    ContentRating rating_ = ContentRating::Unspecified;
    bool secondaryInitialized_ = false;
    bool secondaryInitializing_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, Placement> placements_;
    std::map<std::string, bool> placementRewarded_;
    std::shared_ptr<AdSession> session_;
    std::vector<std::shared_ptr<AdSession>> retired_;  // closed this frame; kept for callers' references
    std::vector<const BannerAd*> visibleBanners_;
};

}  // namespace ads
