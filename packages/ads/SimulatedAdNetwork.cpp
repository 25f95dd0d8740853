// The simulated networks' shared rules: answers go through the event queue, one full-screen ad
// at a time, secondary placements need an initialised network and are used up by a show.
#include "packages/ads/SimulatedAdNetwork.h"

#include "engine/core/Log.h"
#include "packages/ads/SimulatedAds.h"

#include <algorithm>
#include <cctype>

namespace ads {

namespace {

// AdError carries its code as text. The match is exact, and a code outside these three becomes
// Internal, while its message still reaches the listener unchanged.
SecondaryLoadError LoadErrorOf(const AdError& e) {
    if (e.code == "NoFill") return SecondaryLoadError::NoFill;
    if (e.code == "NoConnection") return SecondaryLoadError::NoConnection;
    if (e.code == "NotInitialized") return SecondaryLoadError::NotInitialized;
    return SecondaryLoadError::Internal;
}

// NotInitialized has no branch because Show reports that case itself before an AdError exists. A
// code not listed here, such as one a subclass returns from DecideCap, reaches the listener as
// Internal.
SecondaryShowError ShowErrorOf(const AdError& e) {
    if (e.code == "AlreadyShowing") return SecondaryShowError::AlreadyShowing;
    if (e.code == "NotReady") return SecondaryShowError::NotReady;
    if (e.code == "NoConnection") return SecondaryShowError::NoConnection;
    return SecondaryShowError::Internal;
}

// Takes the id by value because it is lower-cased in place: "Bonus_REWARDED" becomes
// "bonus_rewarded" and matches. The unsigned char parameter matters, since std::tolower is
// undefined for negative char values.
bool ContainsReward(std::string id) {
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id.find("reward") != std::string::npos;
}

}  // namespace

void SimulatedAdNetwork::Post(std::function<void()> event) { AdSystem::Get().Post(std::move(event)); }

// --- Primary -----------------------------------------------------------------------------------

void SimulatedAdNetwork::Initialize(std::function<void()> onComplete) {
    if (onComplete) Post(std::move(onComplete));
}

std::shared_ptr<BannerAd> SimulatedAdNetwork::CreateBanner(std::string unitId, BannerSize size, BannerPosition position) {
    // The ad gets only a weak reference, so it does not keep the network alive. The network itself
    // must be owned by a shared_ptr: otherwise weak_from_this() is empty and the ad's Load returns
    // at once.
    return std::make_shared<detail::SimBanner>(weak_from_this(), std::move(unitId), size, position);
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::CreateInterstitial(std::string unitId) {
    return std::make_shared<detail::SimInterstitial>(weak_from_this(), std::move(unitId));
}

std::shared_ptr<RewardedAd> SimulatedAdNetwork::CreateRewarded(std::string unitId) {
    return std::make_shared<detail::SimRewarded>(weak_from_this(), std::move(unitId));
}

void SimulatedAdNetwork::LoadRewardedInterstitial(std::string unitId, const AdRequest&, RewardedInterstitialLoaded done) {
    if (!done) return;
    // The flags after the unit id are secondary = false and rewarded = true. The ad object is
    // created only when a fill arrives, so `done` gets either an ad or an error.
    RequestFill({AdFormat::RewardedInterstitial, unitId, false, true},
                [w = weak_from_this(), unitId, done](std::optional<AdError> error) {
                    if (error) return done(nullptr, error);
                    done(std::make_shared<detail::SimRewardedInterstitial>(w, unitId), std::nullopt);
                });
}

void SimulatedAdNetwork::LoadAppOpen(std::string unitId, ScreenOrientation orientation, const AdRequest&, AppOpenLoaded done) {
    if (!done) return;
    RequestFill({AdFormat::AppOpen, unitId, false, false},
                [w = weak_from_this(), unitId, orientation, done](std::optional<AdError> error) {
                    if (error) return done(nullptr, error);
                    done(std::make_shared<detail::SimAppOpen>(w, unitId, orientation), std::nullopt);
                });
}

// --- Secondary ---------------------------------------------------------------------------------

std::optional<std::string> SimulatedAdNetwork::DecideSecondaryInit(const std::string& gameId) {
    if (gameId.empty()) return std::string("The game id is empty");
    return std::nullopt;
}

void SimulatedAdNetwork::Initialize(std::string gameId, bool testMode, std::weak_ptr<SecondaryAdListener> listener) {
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    if (secondaryInitialized_) {
        Post([listener] { if (auto l = listener.lock()) l->OnInitializationComplete(); });
        return;
    }
    secondaryInitializing_ = true;
    // The verdict is reached now, but secondaryInitialized_ changes only when the event runs. A
    // Load made right after a first Initialize, in the same frame, therefore still answers
    // NotInitialized; wait for OnInitializationComplete. The id is taken from gameId_ because
    // gameId was moved from.
    Post([w = weak_from_this(), listener, failure = DecideSecondaryInit(gameId_)] {
        auto net = w.lock();
        if (!net) return;
        net->secondaryInitializing_ = false;
        net->secondaryInitialized_ = !failure;
        // The flags are settled before the listener is looked up: initialisation holds even if the
        // listener is gone, and a listener may call Load from inside OnInitializationComplete.
        auto l = listener.lock();
        if (!l) return;
        if (failure) l->OnInitializationFailed(SecondaryInitError::InvalidArgument, *failure);
        else l->OnInitializationComplete();
    });
}

void SimulatedAdNetwork::SetPlacementRewarded(std::string placementId, bool rewarded) {
    placementRewarded_[std::move(placementId)] = rewarded;
}

bool SimulatedAdNetwork::IsPlacementRewarded(const std::string& placementId) const {
    auto it = placementRewarded_.find(placementId);
    // A declared value beats the name: "reward_door" counts as rewarded until
    // SetPlacementRewarded("reward_door", false) is called.
    return it != placementRewarded_.end() ? it->second : ContainsReward(placementId);
}

bool SimulatedAdNetwork::IsPlacementLoaded(const std::string& placementId) const {
    auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.state == PlacementState::Loaded;
}

void SimulatedAdNetwork::Load(std::string placementId, std::weak_ptr<SecondaryAdListener> listener) {
    if (!secondaryInitialized_) {
        Post([listener, placementId] {
            if (auto l = listener.lock())
                l->OnAdFailedToLoad(placementId, SecondaryLoadError::NotInitialized,
                                    "Initialize the network before loading a placement");
        });
        return;
    }
    // The first use of an id creates an Idle entry. The listener is stored before the state is
    // examined, which is how a second Load during a pending request takes over its answer.
    Placement& p = placements_[placementId];
    p.listener = listener;
    if (p.state == PlacementState::Loaded) {
        Post([listener, placementId] { if (auto l = listener.lock()) l->OnAdLoaded(placementId); });
        return;
    }
    if (p.state == PlacementState::Loading) return;  // the answer in flight goes to the newest listener
    p.state = PlacementState::Loading;
    const bool rewarded = IsPlacementRewarded(placementId);
    RequestFill({rewarded ? AdFormat::Rewarded : AdFormat::Interstitial, placementId, true, rewarded},
                [w = weak_from_this(), placementId](std::optional<AdError> error) {
                    auto net = w.lock();
                    if (!net) return;
                    Placement& p = net->placements_[placementId];
                    if (p.state != PlacementState::Loading) return;
                    // A failed load returns to Idle, which lets the next Load ask again. The state
                    // is set before the listener is called, so IsPlacementLoaded is already right
                    // inside OnAdLoaded.
                    p.state = error ? PlacementState::Idle : PlacementState::Loaded;
                    auto l = p.listener.lock();
                    if (!l) return;
                    if (error) l->OnAdFailedToLoad(placementId, LoadErrorOf(*error), error->message);
                    else l->OnAdLoaded(placementId);
                });
}

void SimulatedAdNetwork::Show(std::string placementId, std::weak_ptr<SecondaryAdListener> listener) {
    auto fail = [&](SecondaryShowError error, std::string message) {
        Post([listener, placementId, error, message] {
            if (auto l = listener.lock()) l->OnShowFailure(placementId, error, message);
        });
    };
    if (!secondaryInitialized_) return fail(SecondaryShowError::NotInitialized, "The network is not initialised");
    if (!IsPlacementLoaded(placementId)) return fail(SecondaryShowError::NotReady, "Placement " + placementId + " is not loaded");
    const bool rewarded = IsPlacementRewarded(placementId);
    const AdSlot slot{rewarded ? AdFormat::Rewarded : AdFormat::Interstitial, placementId, true, rewarded};
    // The cap is asked before the placement is spent, so a refused placement stays Loaded and Show
    // can be tried again without another Load.
    if (RefuseCappedShow(slot, [listener, placementId](const AdError& e) {
            if (auto l = listener.lock()) l->OnShowFailure(placementId, ShowErrorOf(e), e.message);
        }))
        return;
    // Spent before OpenSession has its say: when another ad is open or DecideShow fails this one,
    // the placement needs a new Load as well.
    placements_[placementId].state = PlacementState::Idle;  // a shown ad is used up
    AdSession::Handlers h;
    h.presented = [listener, placementId] { if (auto l = listener.lock()) l->OnShowStart(placementId); };
    h.clicked = [listener, placementId] { if (auto l = listener.lock()) l->OnShowClick(placementId); };
    h.closed = [listener, placementId, rewarded](bool earned, std::optional<ShowCompletionState> reportAs) {
        // An explicit reportAs wins. Without it a non-rewarded ad counts as Completed whatever
        // `earned` says, while a rewarded one gives Skipped for earned = false and Completed for
        // earned = true.
        const ShowCompletionState state =
            reportAs ? *reportAs : (!rewarded || earned ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
        if (auto l = listener.lock()) l->OnShowComplete(placementId, state);
    };
    OpenSession(slot, std::move(h),
                [listener, placementId](const AdError& e) {
                    if (auto l = listener.lock()) l->OnShowFailure(placementId, ShowErrorOf(e), e.message);
                });
}

// --- Shared machinery --------------------------------------------------------------------------

void SimulatedAdNetwork::RequestFill(const AdSlot& slot, FillDone deliver) {
    // Copies of the function handed to DecideFill share this one flag, so it holds whichever copy
    // is called. Even a `done` called inside DecideFill reaches `deliver` through Post, not within
    // the caller's own Load.
    auto answered = std::make_shared<bool>(false);
    DecideFill(slot, [w = weak_from_this(), deliver = std::move(deliver), answered](std::optional<AdError> error) {
        if (*answered) return;  // a network answers a request once
        *answered = true;
        if (auto net = w.lock()) net->Post([deliver, error] { deliver(error); });
    });
}

bool SimulatedAdNetwork::RefuseCappedShow(const AdSlot& slot, std::function<void(const AdError&)> failed) {
    auto error = DecideCap(slot);
    if (!error) return false;
    if (failed) Post([failed, e = *error] { failed(e); });
    return true;
}

void SimulatedAdNetwork::OpenSession(const AdSlot& slot, AdSession::Handlers handlers,
                                     std::function<void(const AdError&)> failed) {
    auto fail = [&](AdError e) {
        if (failed) Post([failed, e] { failed(e); });
    };
    // A session that is closed but still held does not block a new one. DecideShow comes second,
    // so it is not consulted about a show that has already been refused.
    if (session_ && session_->isOpen()) return fail({"AlreadyShowing", "Another full-screen ad is on screen"});
    if (auto error = DecideShow(slot)) return fail(*error);
    // Copied out first, since the handlers are moved into the session next. It is queued before
    // OnSessionOpened runs, ahead of events a subclass posts from there.
    auto presented = handlers.presented;
    session_ = std::make_shared<AdSession>(weak_from_this(), slot.format, slot.unitId, slot.secondary, slot.rewarded,
                                           std::move(handlers));
    if (presented) Post(std::move(presented));
    OnSessionOpened(*session_);
}

void SimulatedAdNetwork::EndSession(AdSession& session) {
    // Keeping the session in retired_ leaves `session` valid through OnSessionEnded and until the
    // next AdvanceFrame. session_ is cleared before that hook, so the hook can already open
    // another ad. Ending a session that is not the current one leaves session_ untouched.
    if (session_.get() == &session) {
        retired_.push_back(session_);
        session_.reset();
    }
    OnSessionEnded(session);
}

void SimulatedAdNetwork::AdvanceFrame(double realSeconds) {
    // Order counts: sessions closed earlier are released first, then the open session's clock
    // advances, so OnFrame sees a time that includes this frame.
    retired_.clear();
    if (session_ && session_->isOpen()) session_->elapsed_ += realSeconds;
    OnFrame(realSeconds);
}

void SimulatedAdNetwork::BannerVisibilityChanged(const BannerAd& banner, bool visible) {
    // Erasing first keeps a banner in the list at most once and puts a reshown one last. The list
    // holds plain pointers, so a visible banner must report false before it dies; SimBanner's
    // destructor does.
    std::erase(visibleBanners_, &banner);
    if (visible) visibleBanners_.push_back(&banner);
    OnBannersChanged();
}

std::vector<const BannerAd*> SimulatedAdNetwork::visibleBanners() const { return visibleBanners_; }

}  // namespace ads
