// The ad manager's rules: start-up, loading, the fallback between the two networks, the reward
// contract and the app-open cap on resume. SDK events reach it through ads::AdSystem, always on
// the main thread and never inside the call that caused them.
#include "game/ads/AdsManager.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Settings.h"
#include "game/ads/AdSettings.h"
#include "game/ads/RewardedDelayImage.h"
#include "packages/ads/AdSystem.h"

#include <exception>

namespace game {

namespace {
// Both networks are fetched from AdSystem at each use, so no reference to them is kept here.
ads::PrimaryAdNetwork& Nimbo() { return ads::AdSystem::Get().primary(); }
ads::SecondaryAdNetwork& Quarra() { return ads::AdSystem::Get().secondary(); }

// The walk starts at `t` itself, so a transform counts as being under itself.
bool IsUnder(const eng::Transform& t, const eng::Transform& root) {
    for (const eng::Transform* p = &t; p; p = p->parent())
        if (p == &root) return true;
    return false;
}
}  // namespace

// Forwards the secondary network's notifications while the manager lives; the network holds it
// weakly, so notifications after the manager went are dropped.
class AdsManager::QuarraListener final : public ads::SecondaryAdListener {
public:
    // Each notification checks the reference again, because the manager may be destroyed between a
    // request and its answer.
    explicit QuarraListener(AdsManager& m) : manager_(&m) {}
    void OnInitializationComplete() override {
        if (auto* m = manager_.get()) m->OnQuarraInitializationComplete();
    }
    void OnInitializationFailed(ads::SecondaryInitError e, const std::string& msg) override {
        if (auto* m = manager_.get()) m->OnQuarraInitializationFailed(e, msg);
    }
    void OnAdLoaded(const std::string& id) override {
        if (auto* m = manager_.get()) m->OnQuarraAdLoaded(id);
    }
    void OnAdFailedToLoad(const std::string& id, ads::SecondaryLoadError e, const std::string& msg) override {
        if (auto* m = manager_.get()) m->OnQuarraAdFailedToLoad(id, e, msg);
    }
    void OnShowFailure(const std::string& id, ads::SecondaryShowError e, const std::string& msg) override {
        if (auto* m = manager_.get()) m->OnQuarraShowFailure(id, e, msg);
    }
    void OnShowComplete(const std::string& id, ads::ShowCompletionState state) override {
        if (auto* m = manager_.get()) m->OnQuarraShowComplete(id, state);
    }
    // Show started and clicked need nothing.

private:
    eng::Ref<AdsManager> manager_;
};

// Wraps a member function as a callback that an ad object may keep longer than the manager lives.
// It captures a Ref instead of `this`, so a call after the manager's destruction does nothing.
// Handlers given to ad events should go through here.
template <class... A>
std::function<void(A...)> AdsManager::Guard(void (AdsManager::*handler)(A...)) {
    return [self = eng::Ref<AdsManager>(this), handler](A... args) {
        if (AdsManager* m = self.get()) (m->*handler)(std::forward<A>(args)...);
    };
}

// Handed to each secondary network call. It is empty before Start creates the listener and expires
// once OnDestroy releases it.
std::weak_ptr<ads::SecondaryAdListener> AdsManager::listener() const { return quarraListener_; }

const eng::OpTable& AdsManager::Ops() const {
    // Built on the first call and shared by all managers, since the entries hold member pointers
    // and no object. The two names Start passes to Invoke are both in the table, so a rename has
    // to cover both places.
    static const eng::OpTable table{
        eng::Op("LoadAllAds", &AdsManager::LoadAllAds),
        eng::Op("ShowBanner", &AdsManager::ShowBanner),
        eng::Op("HideBanner", &AdsManager::HideBanner),
        eng::Op("RequestBanner", &AdsManager::RequestBanner),
        eng::Op("LoadNimboInterstitial", &AdsManager::LoadNimboInterstitial),
        eng::Op("LoadQuarraInterstital", &AdsManager::LoadQuarraInterstital),
        eng::Op("LoadNimboRewardedVideo", &AdsManager::LoadNimboRewardedVideo),
        eng::Op("LoadQuarraRewarded", &AdsManager::LoadQuarraRewarded),
        eng::Op("LoadAppOpenAd", &AdsManager::LoadAppOpenAd),
        eng::Op("LoadRewardedInterstital", &AdsManager::LoadRewardedInterstital),
        eng::Op("LoadRewarededVideo", &AdsManager::LoadRewarededVideo),
        eng::Op("ShowNimboInterstitial", &AdsManager::ShowNimboInterstitial),
        eng::Op("ShowQuarraInterstital", &AdsManager::ShowQuarraInterstital),
        eng::Op("showNimboInterDefault", &AdsManager::showNimboInterDefault),
        eng::Op("ShowNimboAppOpenAd", &AdsManager::ShowNimboAppOpenAd),
        eng::Op("ShowAppOpenAd", &AdsManager::ShowAppOpenAd),
        eng::Op("showRewarded", &AdsManager::showRewarded),
        eng::Op("ShowRewardedDummy", &AdsManager::ShowRewardedDummy),
        eng::Op("GiveRewardTest", &AdsManager::GiveRewardTest),
    };
    return table;
}

// --- Lifecycle ---------------------------------------------------------------------------------

void AdsManager::Awake() {
    // Returning here leaves the duplicate without settings or delay image. Start,
    // OnApplicationPause and OnDestroy test duplicate_ as well, so it never starts the networks,
    // counts a resume or destroys ads.
    if (instance && instance != this) {
        duplicate_ = true;  // every scene may hold a manager; the first one stays
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    // The reward delay counts real seconds while the ad that earned it still covers the paused game.
    keepsRunningWhileAppPaused = true;
    ENG_CHECK(!transform().parent(), "AdsManager must sit on a root object: only roots survive scene loads");
    eng::DontDestroyOnLoad(transform().root().gameObject());
    ReadSettings();
    EnsureDelayImage();
}

void AdsManager::ReadSettings() {
    using eng::Settings;
    // Registered before the reads below, so a key that nobody has set still finds its default.
    AdSettings::RegisterDefaults();
    appId = Settings::GetOr(AdSettings::kAppId, "");
    bannerId = Settings::GetOr(AdSettings::kBannerId, "");
    interId = Settings::GetOr(AdSettings::kInterId, "");
    rewardedId = Settings::GetOr(AdSettings::kRewardedId, "");
    rewardedInterId = Settings::GetOr(AdSettings::kRewardedInterId, "");
    appOpenId = Settings::GetOr(AdSettings::kAppOpenId, "");
    nativeId = Settings::GetOr(AdSettings::kNativeId, "");
    QuarraId = Settings::GetOr(AdSettings::kQuarraGameId, "");
    quarraInterId = Settings::GetOr(AdSettings::kQuarraInterId, "");
    quarraRewardedId = Settings::GetOr(AdSettings::kQuarraRewardedId, "");
    const std::string position = Settings::GetOr(AdSettings::kBannerPosition, "top");
    // A position that cannot be parsed only logs a warning; adPosition keeps the value it had.
    if (auto p = ads::ParseBannerPosition(position)) adPosition = *p;
    else eng::Log::Warn("AdsManager: {}={} is no banner position (top, bottom, top-left, top-right, bottom-left, "
                        "bottom-right, center); using top", AdSettings::kBannerPosition, position);
    isTestMode = Settings::GetBool(AdSettings::kTestMode, true);
    isChildDirected = Settings::GetBool(AdSettings::kChildDirected, false);
}

void AdsManager::EnsureDelayImage() {
    // An image that is already assigned is kept; one is built under the manager only when there is
    // none, so that it survives scene loads along with it.
    if (rewardedDelayImage) return;
    rewardedDelayImage = &BuildRewardedDelayImage(transform());
    rewardedDelayImage->SetActive(false);
}

void AdsManager::Start() {
    if (duplicate_) return;
    if (rewardedDelayImage && !IsUnder(rewardedDelayImage->transform(), transform()))
        eng::Log::Warn("AdsManager: rewardedDelayImage '{}' is not under the manager; a scene load will destroy it",
                       rewardedDelayImage->path());
    Nimbo().Initialize({});  // its completion is not needed: requests may start at once
    // Set before LoadAllAds runs two seconds later, so the rating is in place for the first
    // requests.
    if (isChildDirected) Nimbo().SetMaxContentRating(ads::ContentRating::GeneralAudiences);
    // The manager holds the owning pointer, because the network keeps the listener only weakly. It
    // must exist before Initialize, which reports its result through it.
    quarraListener_ = std::make_shared<QuarraListener>(*this);
    Quarra().Initialize(QuarraId, isTestMode, quarraListener_);
    Invoke("LoadAllAds", 2.0f);
    // Has to come after LoadAllAds: at 2 seconds RequestBanner creates bannerView, and ShowBanner
    // at 3 seconds does nothing without one.
    Invoke("ShowBanner", 3.0f);
}

void AdsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (instance == this) instance = nullptr;
    if (duplicate_) return;
    // The ads go with the manager; a banner must not stay on screen without it.
    if (bannerView) bannerView->Destroy();
    if (interstitial) interstitial->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
    if (openAdd) openAdd->Destroy();
    if (rewardedInterstitialAd) rewardedInterstitialAd->Destroy();
    // Drops the owning pointer, so the weak pointers held by the secondary network expire.
    quarraListener_.reset();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused || duplicate_) return;
    eng::Log::Info("Application Paused");  // written on resume: log readers look for this line
    // Once the block key is stored, no later resume gets as far as an app-open ad, in this run or,
    // as the preference is saved, in later ones.
    if (eng::PlayerPrefs::GetInt(kBlockUserKey, 0) != 0) return;
    // Reached on the first resume after the fifth counted show: the total is then 5, which is
    // above 4, and the block is written instead of an ad being shown.
    if (totalAppOpenAdShown > 4) {
        eng::PlayerPrefs::SetInt(kBlockUserKey, 1);
        appOpenAdCounter += 1;
        return;
    }
    // The reset to 0 is followed by the increment at the end, so a show leaves the counter at 1.
    // The next two resumes raise it to 2 and 3, and the third shows again.
    if (appOpenAdCounter == 3) {
        ShowNimboAppOpenAd();
        appOpenAdCounter = 0;
        totalAppOpenAdShown += 1;  // counted even when no ad was loaded
    }
    appOpenAdCounter += 1;
}

// --- Units -------------------------------------------------------------------------------------

std::string AdsManager::BannerUnit() const {
    // In test mode the test unit is used, with the live id as the fallback when that setting is
    // missing. The interstitial, rewarded and app-open units below follow the same rule.
    return isTestMode ? eng::Settings::GetOr(AdSettings::kTestBannerId, bannerId) : bannerId;
}
std::string AdsManager::InterUnit() const {
    return isTestMode ? eng::Settings::GetOr(AdSettings::kTestInterId, interId) : interId;
}
std::string AdsManager::RewardedUnit() const {
    return isTestMode ? eng::Settings::GetOr(AdSettings::kTestRewardedId, rewardedId) : rewardedId;
}
std::string AdsManager::AppOpenUnit() const {
    return isTestMode ? eng::Settings::GetOr(AdSettings::kTestAppOpenId, appOpenId) : appOpenId;
}

// --- Loading -----------------------------------------------------------------------------------

void AdsManager::LoadAllAds() {
    // Asks both networks for interstitials and rewarded videos up front, so that the show methods
    // have a fallback ready when their first choice is not loaded.
    RequestBanner();
    LoadNimboInterstitial();
    LoadQuarraInterstital();
    LoadNimboRewardedVideo();
    LoadQuarraRewarded();
    LoadAppOpenAd();
    LoadRewardedInterstital();
}

void AdsManager::RequestBanner() {
    if (bannerView) bannerView->Destroy();  // one strip at a time
    bannerView = Nimbo().CreateBanner(BannerUnit(), ads::BannerSize::SmartFullWidth, adPosition);
    bannerView->Load({});
}

void AdsManager::LoadNimboInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = Nimbo().CreateInterstitial(InterUnit());
    interstitial->Load({});
}

void AdsManager::LoadQuarraInterstital() {
    eng::Log::Debug("Loading Ad: {}", quarraInterId);
    // The answer comes later through the listener: OnQuarraAdLoaded or OnQuarraAdFailedToLoad sets
    // isQuarraInterAvailable, which the show methods read.
    Quarra().Load(quarraInterId, listener());
}

void AdsManager::LoadNimboRewardedVideo() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd = Nimbo().CreateRewarded(RewardedUnit());
    earnedSubscription_ = 0;  // belonged to the previous object
    rewardedAd->Load({});
    // Subscribed anew for each object, as the subscription goes with it. Doing so after Load
    // misses nothing, because ad events do not arrive inside the call that causes them.
    rewardedAd->onClosed.Subscribe(Guard(&AdsManager::HandleRewardedAdClosed));
}

void AdsManager::LoadQuarraRewarded() { Quarra().Load(quarraRewardedId, listener()); }

void AdsManager::LoadAppOpenAd() {
    // The result arrives in the callback, possibly after the manager is gone, hence the Ref. A
    // failed load leaves openAdd as it was and is not retried here.
    Nimbo().LoadAppOpen(AppOpenUnit(), ads::ScreenOrientation::LandscapeLeft, {},
                        [self = eng::Ref<AdsManager>(this)](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError> error) {
                            AdsManager* m = self.get();
                            if (!m) return;
                            if (ad) m->openAdd = std::move(ad);
                            else eng::Log::Warn("Failed to load the ad. (reason: {})", error ? error->message : "unknown");
                        });
}

void AdsManager::LoadRewardedInterstital() {
    Nimbo().LoadRewardedInterstitial(rewardedInterId, {}, Guard(&AdsManager::adLoadCallback));
}

void AdsManager::LoadRewarededVideo() {
    // Requests again on the existing object and keeps its subscriptions, unlike
    // LoadNimboRewardedVideo, which replaces the object. Nothing happens when there is none yet.
    if (rewardedAd) rewardedAd->Load({});
}

void AdsManager::adLoadCallback(std::shared_ptr<ads::RewardedInterstitialAd> ad, std::optional<ads::AdError> error) {
    if (!ad) return;  // not requested again in this run
    // Kept for ShowRewardedInterstitialAd. The subscriptions are made once per loaded ad, since
    // this callback runs for each load and receives a new object.
    rewardedInterstitialAd = ad;
    ad->onFailedToPresent.Subscribe(Guard(&AdsManager::HandleAdFailedToPresent));
    ad->onPresented.Subscribe(Guard(&AdsManager::HandleAdDidPresent));
    ad->onDismissed.Subscribe(Guard(&AdsManager::HandleAdDidDismiss));
    ad->onPaid.Subscribe(Guard(&AdsManager::HandlePaidEvent));
}

// --- Interstitials -----------------------------------------------------------------------------

void AdsManager::ShowNimboInterstitial() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        LoadNimboInterstitial();
        return;
    }
    // When the primary ad is not ready, the secondary one is shown if available. Otherwise nothing
    // appears this time and the primary is requested for a later call.
    if (isQuarraInterAvailable) Quarra().Show(quarraInterId, listener());
    else LoadNimboInterstitial();
    LoadQuarraInterstital();
}

void AdsManager::ShowQuarraInterstital() {
    if (isQuarraInterAvailable) {
        Quarra().Show(quarraInterId, listener());
        LoadQuarraInterstital();
        return;
    }
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    else LoadQuarraInterstital();
    LoadNimboInterstitial();
}

void AdsManager::showNimboInterDefault() {
    // Primary network only: no fallback and no new request, so the caller must arrange the next
    // load.
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

// --- Rewarded videos ---------------------------------------------------------------------------

bool AdsManager::isNimboRewardedVideoAvailable() {
    // A query with a side effect: a "no" replaces rewardedAd and starts a new request, dropping
    // one still in flight. Ask once before a show, not every frame.
    if (rewardedAd && rewardedAd->IsLoaded()) return true;
    LoadNimboRewardedVideo();
    return false;
}

void AdsManager::ShowRewardedNimboPriority(std::function<void()> action) {
    // No reload is needed on this path, since HandleRewardedAdClosed requests the next video when
    // this one closes.
    if (rewardedAd && rewardedAd->IsLoaded()) {
        showNimboRewardedVideo(std::move(action));
        return;
    }
    // With neither network ready the action is dropped and never called; the call only starts
    // loads for the next attempt.
    if (isQuarraRewardedAvailable) ShowQuarraRewarded(std::move(action));
    else LoadNimboRewardedVideo();
    LoadQuarraRewarded();
}

void AdsManager::ShowRewardedVideoQuarraPriority(std::function<void()> action) {
    // The mirror of ShowRewardedNimboPriority: the secondary network goes first and the primary is
    // the fallback. Here too the action is dropped when neither is ready.
    if (isQuarraRewardedAvailable) {
        ShowQuarraRewarded(std::move(action));
        LoadQuarraRewarded();
        return;
    }
    if (rewardedAd && rewardedAd->IsLoaded()) showNimboRewardedVideo(std::move(action));
    else LoadNimboRewardedVideo();
    LoadQuarraRewarded();
}

void AdsManager::showRewarded() {
    // The action may run long after this call, once the video and the delay are over, so it holds
    // a Ref and checks it instead of capturing `this`.
    ShowRewardedNimboPriority([self = eng::Ref<AdsManager>(this)] { if (self) self->GiveRewardTest(); });
}

void AdsManager::ShowRewardedDummy() {
    ShowRewardedVideoQuarraPriority([self = eng::Ref<AdsManager>(this)] { if (self) self->GiveRewardTest(); });
}

void AdsManager::GiveRewardTest() { eng::Log::Info("Rewarded video has been rewareded"); }

void AdsManager::showNimboRewardedVideo(std::function<void()> action) {
    if (!rewardedAd) return;
    // One slot serves both networks. A new show overwrites the action of an earlier video that has
    // not paid yet, so only the latest request can be rewarded.
    successCallBack = std::move(action);
    // One subscription per object: a video closed early leaves its subscription for the next show.
    if (!rewardedAd->onEarnedReward.IsSubscribed(earnedSubscription_))
        earnedSubscription_ = rewardedAd->onEarnedReward.Subscribe(Guard(&AdsManager::HandleUserEarnedReward));
    // Shown only after the subscription is in place, so the reward event finds its handler.
    rewardedAd->Show();
}

void AdsManager::ShowQuarraRewarded(std::function<void()> action) {
    successCallBack = std::move(action);
    Quarra().Show(quarraRewardedId, listener());
}

void AdsManager::HandleUserEarnedReward(const ads::Reward&) {
    // Copied into a slot of its own, so a show started during the delay can overwrite
    // successCallBack without changing what this reward pays.
    rewarded_Function = successCallBack;
    if (rewardDelay_) StopCoroutine(rewardDelay_);  // a newer reward replaces an older one
    rewardDelay_ = {};
    rewardDelay_ = StartCoroutine(RewardDelay());
    // The id is released and zeroed, so the next showNimboRewardedVideo on this same object
    // subscribes again and each show pays through one handler.
    if (rewardedAd) rewardedAd->onEarnedReward.Unsubscribe(earnedSubscription_);
    earnedSubscription_ = 0;
}

void AdsManager::HandleRewardedAdClosed() {
    // Keeping the object keeps its onClosed subscription too, so every later close leads here
    // again.
    if (rewardedAd) rewardedAd->Load({});  // the same object, a fresh request
}

eng::Routine AdsManager::RewardDelay() {
    // The image covers the screen only for the wait. HandleUserEarnedReward may stop this
    // coroutine halfway, but it starts a new one at once, which hides the image in its turn.
    SetDelayImageShown(true);
    co_await eng::WaitForSecondsRealtime(kRewardDelaySeconds);  // runs under a paused game too
    SetDelayImageShown(false);
    // Cleared before the grant runs, so a reward that follows from it does not try to stop this
    // coroutine while it is still executing.
    rewardDelay_ = {};
    if (rewarded_Function) {
        auto grant = std::move(rewarded_Function);
        rewarded_Function = nullptr;  // at most once per reward
        grant();
    }
}

void AdsManager::SetDelayImageShown(bool shown) {
    // Without an image the delay still runs and the reward is still paid; only the cover is
    // absent.
    if (rewardedDelayImage) rewardedDelayImage->SetActive(shown);
}

// --- Rewarded interstitial ---------------------------------------------------------------------

void AdsManager::ShowRewardedInterstitialAd(std::function<void(const ads::Reward&)> callback) {
    // The callback goes straight to the ad, past successCallBack and RewardDelay. With no ad
    // loaded it is dropped without a call.
    if (rewardedInterstitialAd) rewardedInterstitialAd->Show(std::move(callback));
}

void AdsManager::ShowNimboRewardedInterstital(std::function<void(const ads::Reward&)> callback) {
    ShowRewardedInterstitialAd(std::move(callback));
}

void AdsManager::HandleAdFailedToPresent(const ads::AdError&) {
    eng::Log::Info("Rewarded interstitial ad has failed to present.");
}

void AdsManager::HandleAdDidPresent() { eng::Log::Info("Rewarded interstitial ad has presented."); }

void AdsManager::HandleAdDidDismiss() {
    eng::Log::Info("Rewarded interstitial ad has dismissed presentation.");
    // The dismissed ad stays in rewardedInterstitialAd until adLoadCallback puts the new one in
    // its place.
    LoadRewardedInterstital();
}

// --- App-open ads ------------------------------------------------------------------------------

void AdsManager::ShowNimboAppOpenAd() {
    // isShowingAd turns true only when the presented event arrives, not in this method.
    if (!openAdd || isShowingAd) return;
    // Subscribes once per ad object, so a repeated call before the ad is dismissed does not double
    // the handlers.
    if (subscribedAppOpen_ != openAdd.get()) {
        subscribedAppOpen_ = openAdd.get();
        openAdd->onDismissed.Subscribe(Guard(&AdsManager::HandleAdDidDismissFullScreenContent));
        openAdd->onFailedToPresent.Subscribe(Guard(&AdsManager::HandleAdFailedToPresentFullScreenContent));
        openAdd->onPresented.Subscribe(Guard(&AdsManager::HandleAdDidPresentFullScreenContent));
        openAdd->onImpression.Subscribe(Guard(&AdsManager::HandleAdDidRecordImpression));
        openAdd->onPaid.Subscribe(Guard(&AdsManager::HandlePaidEvent));
    }
    openAdd->Show();
}

void AdsManager::ShowAppOpenAd() { ShowNimboAppOpenAd(); }

// True from a successful load until the ad is dismissed or fails to present, so also while it is
// on screen.
bool AdsManager::IsAdAvailable() const { return openAdd != nullptr; }

void AdsManager::HandleAdDidDismissFullScreenContent() {
    eng::Log::Info("Closed app open ad");
    openAdd = nullptr;
    // Forgotten together with the ad: a later ad could be allocated at the same address, and
    // ShowNimboAppOpenAd would then take it for one already subscribed.
    subscribedAppOpen_ = nullptr;
    isShowingAd = false;
    LoadAppOpenAd();
}

void AdsManager::HandleAdFailedToPresentFullScreenContent(const ads::AdError& error) {
    eng::Log::Warn("Failed to present the ad (reason: {})", error.message);
    openAdd = nullptr;
    subscribedAppOpen_ = nullptr;
    // Requests a replacement at once. isShowingAd needs no reset here, as only the presented event
    // sets it.
    LoadAppOpenAd();
}

void AdsManager::HandleAdDidPresentFullScreenContent() {
    eng::Log::Info("Displayed app open ad");
    isShowingAd = true;
}

void AdsManager::HandleAdDidRecordImpression() { eng::Log::Info("Recorded ad impression"); }

// Shared by the rewarded interstitial and the app-open ad; the log line does not tell which of
// them paid.
void AdsManager::HandlePaidEvent(const ads::AdValue& value) {
    // The missing ")" is the line as log readers already match it.
    eng::Log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.valueMicros);
}

// --- Banner ------------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
    // A call before RequestBanner has made a banner is not remembered, so it has to be repeated
    // afterwards.
    if (bannerView) bannerView->Show();
}

void AdsManager::HideBanner() {
    // The banner object is kept, so ShowBanner can bring it back without a new request.
    if (bannerView) bannerView->Hide();
}

// --- Secondary network notifications -----------------------------------------------------------

void AdsManager::OnQuarraInitializationComplete() { eng::Log::Info("Quarra Ads initialization complete."); }

void AdsManager::OnQuarraInitializationFailed(ads::SecondaryInitError error, const std::string& message) {
    eng::Log::Warn("Quarra Ads Initialization Failed: {} - {}", ads::ToString(error), message);
}

void AdsManager::OnQuarraAdLoaded(const std::string& placementId) {
    // Both kinds of ad report through this one callback and are told apart by placement id; any
    // other id is ignored.
    if (placementId == quarraInterId) {
        isQuarraInterAvailable = true;
    } else if (placementId == quarraRewardedId) {
        isQuarraRewardedAvailable = true;
        eng::Log::Info("Rewarded ad loaded successfully quarra*******");
    }
}

void AdsManager::OnQuarraAdFailedToLoad(const std::string& placementId, ads::SecondaryLoadError error,
                                        const std::string& message) {
    eng::Log::Warn("Error loading Ad Unit: {} - {} - {}", placementId, ads::ToString(error), message);
    // With the flag down, the show methods turn to the primary network until a later load
    // succeeds.
    if (placementId == quarraInterId) isQuarraInterAvailable = false;
    else if (placementId == quarraRewardedId) isQuarraRewardedAvailable = false;
}

void AdsManager::OnQuarraShowFailure(const std::string& placementId, ads::SecondaryShowError error,
                                     const std::string& message) {
    eng::Log::Warn("Error showing Ad Unit {}: {} - {}", placementId, ads::ToString(error), message);
}

void AdsManager::OnQuarraShowComplete(const std::string& placementId, ads::ShowCompletionState state) {
    // Skipped, or an outcome the network cannot tell, pays nothing.
    if (placementId != quarraRewardedId || state != ads::ShowCompletionState::Completed) return;
    // An empty slot means this reward was already paid or no action was given, so a repeated
    // completion pays nothing.
    if (!successCallBack) return;
    auto grant = std::move(successCallBack);
    successCallBack = nullptr;  // cleared first: the grant may request the next video
    // Runs at once, without the RewardDelay and its cover image that rewards from the primary
    // network go through.
    grant();
}

}  // namespace game
