// The game's one ad manager: it lives from the first scene that holds it to the end of the app,
// wraps the primary ("Nimbo") and secondary ("Quarra") networks behind the operations the rest
// of the game calls at its placements, and owns the rewarded-video contract: a reward action
// runs at most once, only when the video was watched to the end, 3 real seconds after the primary
// network's reward (with the delay image shown) or at once for the secondary network.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "packages/ads/AdTypes.h"
#include "packages/ads/PrimaryAdNetwork.h"
#include "packages/ads/SecondaryAdNetwork.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class AdsManager final : public eng::Behaviour {
public:
    /// The live manager; null before the first one wakes and after it goes.
    static inline AdsManager* instance = nullptr;

    // --- Settings (read from eng::Settings when the manager wakes; see AdSettings.h) ---
    std::string appId;             ///< the primary network's application id
    std::string bannerId;          ///< primary units: banner, interstitial, rewarded video,
    std::string interId;           ///< ... interstitial
    std::string rewardedId;        ///< ... rewarded video
    std::string rewardedInterId;   ///< ... rewarded interstitial (never replaced in test mode)
    std::string appOpenId;         ///< ... app-open ad
    std::string nativeId;          ///< a native unit nothing requests
    std::string QuarraId;          ///< the secondary network's game id
    std::string quarraInterId;     ///< secondary placements: interstitial
    std::string quarraRewardedId;  ///< ... rewarded video
    ads::BannerPosition adPosition = ads::BannerPosition::Top;  ///< where the banner sits; default top
    bool isTestMode = true;        ///< test units for the primary network, test mode for the secondary
    bool isChildDirected = false;  ///< every primary request limited to general audiences
    eng::Ref<eng::GameObject> rewardedDelayImage;  ///< shown during the reward delay; made under the manager when unset

    // --- State ---
    std::shared_ptr<ads::BannerAd> bannerView;                          ///< the banner; empty until requested
    std::shared_ptr<ads::InterstitialAd> interstitial;                  ///< replaced after every show
    std::shared_ptr<ads::RewardedAd> rewardedAd;                        ///< loaded again each time it closes
    std::shared_ptr<ads::AppOpenAd> openAdd;                            ///< empty until loaded, and after use
    std::shared_ptr<ads::RewardedInterstitialAd> rewardedInterstitialAd; ///< kept until its dismissal reload replaces it
    bool isQuarraInterAvailable = false;     ///< set by a loaded event, cleared only by a load failure
    bool isQuarraRewardedAvailable = false;  ///< same, for the rewarded placement; read by rewarding callers
    std::function<void()> successCallBack;   ///< the reward action of the video being shown
    std::function<void()> rewarded_Function; ///< the reward action waiting out the reward delay
    bool isShowingAd = false;                ///< an app-open ad is on screen
    int appOpenAdCounter = 0;                ///< resumes counted towards the next app-open ad
    int totalAppOpenAdShown = 0;             ///< app-open ads attempted on resume in this run

    /// Real seconds between the primary network's reward and the reward action.
    static constexpr double kRewardDelaySeconds = 3.0;
    /// The saved key that switches resume ads off for good.
    static constexpr const char* kBlockUserKey = "BlockUser";

    // --- Lifecycle ---
    /// Becomes `instance` and survives scene loads, or removes itself when one exists already.
    void Awake() override;
    /// Starts both networks; loads everything 2 s later and shows the banner 3 s later.
    void Start() override;
    /// Releases every ad (a banner must not outlive the manager).
    void OnDestroy() override;
    /// On every return to the foreground: the app-open frequency cap.
    void OnApplicationPause(bool paused) override;
    /// The operations reachable by name (delayed calls, messages): those without arguments.
    const eng::OpTable& Ops() const override;

    // --- Placements ---
    /// Interstitial, primary network first.
    void ShowNimboInterstitial();
    /// Interstitial, secondary network first.
    void ShowQuarraInterstital();
    /// The app-open ad, if one is loaded and none is on screen.
    void ShowNimboAppOpenAd();
    /// True when the primary rewarded video is loaded; otherwise starts a fresh load and says false.
    bool isNimboRewardedVideoAvailable();
    /// The rewarded-video request: primary first, else secondary, else a new load and nothing shown.
    void ShowRewardedNimboPriority(std::function<void()> action);
    /// Shows the rewarded interstitial if one is loaded; `callback` runs when its reward is earned.
    void ShowRewardedInterstitialAd(std::function<void(const ads::Reward&)> callback);
    /// Shows the banner if it exists.
    void ShowBanner();
    /// Hides the banner if it exists.
    void HideBanner();

    // --- Operations no placement uses ---
    /// The rewarded request with the secondary network first.
    void ShowRewardedVideoQuarraPriority(std::function<void()> action);
    /// Same as ShowRewardedInterstitialAd.
    void ShowNimboRewardedInterstital(std::function<void(const ads::Reward&)> callback);
    /// Same as ShowNimboAppOpenAd.
    void ShowAppOpenAd();
    /// Shows the primary interstitial if loaded; loads nothing.
    void showNimboInterDefault();
    /// An app-open ad is loaded.
    bool IsAdAvailable() const;
    /// Loads the current primary rewarded object again.
    void LoadRewarededVideo();
    /// Rewarded requests, primary first and secondary first, paying GiveRewardTest.
    void showRewarded();
    void ShowRewardedDummy();
    /// Only logs.
    void GiveRewardTest();

    // --- Loading ---
    /// Requests the banner and loads every other ad of both networks, in that order.
    void LoadAllAds();
    /// A new full-width banner at adPosition.
    void RequestBanner();
    /// A new primary interstitial, replacing the current one.
    void LoadNimboInterstitial();
    /// Asks the secondary network for its interstitial placement.
    void LoadQuarraInterstital();
    /// A new primary rewarded video, replacing the current one.
    void LoadNimboRewardedVideo();
    /// Asks the secondary network for its rewarded placement.
    void LoadQuarraRewarded();
    /// Requests an app-open ad (landscape); a failure is logged.
    void LoadAppOpenAd();
    /// Requests a rewarded interstitial; a failure is ignored.
    void LoadRewardedInterstital();
    /// Shows the primary video with `action` as its reward action.
    void showNimboRewardedVideo(std::function<void()> action);
    /// Shows the secondary video with `action` as its reward action.
    void ShowQuarraRewarded(std::function<void()> action);

    // --- Primary network events ---
    /// Moves the reward action to the delay and (re)starts RewardDelay.
    void HandleUserEarnedReward(const ads::Reward& reward);
    /// Loads the same video object again.
    void HandleRewardedAdClosed();
    /// Shows the delay image for 3 real seconds, then runs the reward action once.
    eng::Routine RewardDelay();
    /// Keeps a loaded rewarded interstitial and listens to it.
    void adLoadCallback(std::shared_ptr<ads::RewardedInterstitialAd> ad, std::optional<ads::AdError> error);
    void HandleAdFailedToPresent(const ads::AdError& error);  ///< rewarded interstitial
    void HandleAdDidPresent();                               ///< rewarded interstitial
    void HandleAdDidDismiss();                               ///< rewarded interstitial: loads the next one
    void HandleAdDidDismissFullScreenContent();              ///< app-open
    void HandleAdFailedToPresentFullScreenContent(const ads::AdError& error);  ///< app-open
    void HandleAdDidPresentFullScreenContent();              ///< app-open
    void HandleAdDidRecordImpression();                      ///< app-open
    /// Logs the revenue of an impression.
    void HandlePaidEvent(const ads::AdValue& value);

    // --- Secondary network notifications ---
    /// Each logs; loaded and failed set and clear the availability flags; a completed rewarded
    /// video runs the reward action at once and forgets it.
    void OnQuarraInitializationComplete();
    void OnQuarraInitializationFailed(ads::SecondaryInitError error, const std::string& message);
    void OnQuarraAdLoaded(const std::string& placementId);
    void OnQuarraAdFailedToLoad(const std::string& placementId, ads::SecondaryLoadError error, const std::string& message);
    void OnQuarraShowFailure(const std::string& placementId, ads::SecondaryShowError error, const std::string& message);
    void OnQuarraShowComplete(const std::string& placementId, ads::ShowCompletionState state);

    /// The unit ids requested, with the test units in place in test mode.
    std::string BannerUnit() const;
    std::string InterUnit() const;
    std::string RewardedUnit() const;
    std::string AppOpenUnit() const;

    /// True while a reward delay is running.
    bool isRewardDelayRunning() const { return static_cast<bool>(rewardDelay_); }

private:
    class QuarraListener;

    void ReadSettings();
    void EnsureDelayImage();
    void SetDelayImageShown(bool shown);
    /// A handler that reaches this manager only while it is alive.
    template <class... A>
    std::function<void(A...)> Guard(void (AdsManager::*handler)(A...));
    std::weak_ptr<ads::SecondaryAdListener> listener() const;

    bool duplicate_ = false;  // a second manager, on its way out
    std::shared_ptr<QuarraListener> quarraListener_;
    eng::Coroutine rewardDelay_;
    int earnedSubscription_ = 0;
    const ads::AppOpenAd* subscribedAppOpen_ = nullptr;
};

}  // namespace game
