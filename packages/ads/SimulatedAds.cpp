// State changes of the simulated ad objects. Every handler holds the ad weakly and checks that
// it was not destroyed, so an answer arriving after Destroy (or after the owner let go) is dropped.
#include "packages/ads/SimulatedAds.h"

namespace ads::detail {

namespace {
AdError NotReady(AdFormat format) {
    return {"NotReady", "The " + std::string(ToString(format)) + " ad is not loaded"};
}
}  // namespace

// --- Banner ------------------------------------------------------------------------------------

SimBanner::SimBanner(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId, BannerSize size, BannerPosition position)
    : net_(std::move(net)), unitId_(std::move(unitId)), size_(size), position_(position) {}

SimBanner::~SimBanner() {
    // Only a banner still on screen has to leave the network's list, which would otherwise keep a
    // dangling pointer. After Destroy visible_ is already false, so nothing is reported twice.
    if (visible_)
        if (auto net = net_.lock()) net->BannerVisibilityChanged(*this, false);
}

void SimBanner::Load(const AdRequest&) {
    auto net = net_.lock();
    // One request at a time: a Load during a pending one is ignored, and the earlier answer serves
    // both. A loaded banner may load again, as a refresh.
    if (!net || destroyed_ || loading_) return;
    loading_ = true;
    net->RequestFill({AdFormat::Banner, unitId_, false, false}, [w = weak_from_this()](std::optional<AdError> error) {
        auto self = w.lock();
        if (!self || self->destroyed_) return;
        self->loading_ = false;
        if (error) {
            self->onFailedToLoad.Emit(*error);  // a refresh that fails keeps the creative it had
            return;
        }
        self->loaded_ = true;
        // Visibility is brought up to date before onLoaded, so listeners see the current
        // isVisible(). hidden_ starts false: a banner that was not hidden appears as soon as it
        // fills, without a call to Show.
        self->Refresh();
        self->onLoaded.Emit();
    });
}

void SimBanner::Show() {
    hidden_ = false;
    Refresh();
}

void SimBanner::Hide() {
    hidden_ = true;
    Refresh();
}

void SimBanner::Destroy() {
    destroyed_ = true;
    Refresh();
}

void SimBanner::Refresh() {
    // Show before a fill only clears hidden_, and the banner stays off screen until loaded_ is
    // set. The early return keeps the network from hearing the same state twice.
    const bool visible = loaded_ && !hidden_ && !destroyed_;
    if (visible == visible_) return;
    visible_ = visible;
    if (auto net = net_.lock()) net->BannerVisibilityChanged(*this, visible);
}

// --- Interstitial and rewarded video ----------------------------------------------------------

template <class Ad>
SimFullScreenAd<Ad>::SimFullScreenAd(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId)
    : net_(std::move(net)), unitId_(std::move(unitId)) {}

template <class Ad>
SimulatedAdNetwork::AdSlot SimFullScreenAd<Ad>::Slot() const {
    return {kRewarded ? AdFormat::Rewarded : AdFormat::Interstitial, unitId_, false, kRewarded};
}

template <class Ad>
void SimFullScreenAd<Ad>::Load(const AdRequest&) {
    auto net = net_.lock();
    // Loading starts only from Idle: calls while loading, loaded, showing or destroyed are ignored
    // and raise no event.
    if (!net || state_ != State::Idle) return;
    state_ = State::Loading;
    net->RequestFill(Slot(), [w = this->weak_from_this()](std::optional<AdError> error) {
        auto self = w.lock();
        if (!self || self->state_ != State::Loading) return;
        self->state_ = error ? State::Idle : State::Loaded;
        if (error) self->onFailedToLoad.Emit(*error);
        else self->onLoaded.Emit();
    });
}

template <class Ad>
void SimFullScreenAd<Ad>::Show() {
    auto net = net_.lock();
    if (!net || state_ == State::Destroyed) return;
    // Returns an owning pointer, so the ad survives while a handler emits, or null once the ad is
    // gone or destroyed. The handlers below all go through it.
    auto alive = [w = this->weak_from_this()]() -> std::shared_ptr<SimFullScreenAd> {
        auto self = w.lock();
        return self && self->state_ != State::Destroyed ? self : nullptr;
    };
    const SimulatedAdNetwork::AdSlot slot = Slot();
    // Covers Showing too, so a second Show while the ad is on screen reports NotReady.
    if (state_ != State::Loaded) {
        net->Post([alive, error = NotReady(slot.format)] {
            if (auto self = alive()) self->onFailedToShow.Emit(error);
        });
        return;
    }
    if (net->RefuseCappedShow(slot, [alive](const AdError& e) { if (auto self = alive()) self->onFailedToShow.Emit(e); }))
        return;
    // Set after the cap check, which must leave the ad Loaded, and before OpenSession, whose
    // failure arrives in a later frame and returns the state to Idle; the ad must then be loaded
    // again.
    state_ = State::Showing;
    AdSession::Handlers h;
    h.presented = [alive] { if (auto self = alive()) self->onOpened.Emit(); };
    // The branch not taken is discarded for each Ad type, so an interface needs only the event its
    // own branch names. The reward is fixed now, not when it is earned.
    if constexpr (kRewarded) {
        h.earned = [alive, reward = net->RewardFor(slot)] { if (auto self = alive()) self->onEarnedReward.Emit(reward); };
    } else {
        h.clicked = [alive] { if (auto self = alive()) self->onClicked.Emit(); };
    }
    h.closed = [alive](bool, std::optional<ShowCompletionState>) {
        if (auto self = alive()) {
            // Idle comes before onClosed, so a listener can call Load for the next ad straight
            // from the event.
            self->state_ = State::Idle;  // may be loaded again
            self->onClosed.Emit();
        }
    };
    net->OpenSession(slot, std::move(h), [alive](const AdError& e) {
        if (auto self = alive()) {
            self->state_ = State::Idle;
            self->onFailedToShow.Emit(e);
        }
    });
}

// The member bodies live in this source file, so both types used elsewhere must be instantiated
// here or they would not link.
template class SimFullScreenAd<InterstitialAd>;
template class SimFullScreenAd<RewardedAd>;

// --- Rewarded interstitial and app open ------------------------------------------------------

template <class Ad>
void ShowOnce(Ad& ad, AdFormat format, bool rewarded, std::function<void(const Reward&)> onReward) {
    auto net = ad.net_.lock();
    if (!net || ad.destroyed_) return;
    auto alive = [w = ad.weak_from_this()]() -> std::shared_ptr<Ad> {
        auto self = w.lock();
        return self && !self->destroyed_ ? self : nullptr;
    };
    auto failed = [alive](const AdError& e) { if (auto self = alive()) self->onFailedToPresent.Emit(e); };
    if (ad.shown_) {
        net->Post([failed] { failed({"AlreadyShown", "The ad was shown already"}); });
        return;
    }
    const SimulatedAdNetwork::AdSlot slot{format, ad.unitId_, false, rewarded};
    if (net->RefuseCappedShow(slot, failed)) return;
    // Spent from here on, even if OpenSession then fails: unlike SimFullScreenAd there is no way
    // back, and a further Show answers AlreadyShown. A cap refusal has returned earlier, so
    // CanShow() stays true after it.
    ad.shown_ = true;
    AdSession::Handlers h;
    if (rewarded) {
        h.earned = [alive, onReward = std::move(onReward), reward = net->RewardFor(slot)] {
            if (alive() && onReward) onReward(reward);
        };
    }
    // The value is asked for at show time and reported with the presentation: a presented ad emits
    // onPresented, onImpression and onPaid in that order.
    h.presented = [alive, value = net->ImpressionValue(slot)] {
        if (auto self = alive()) {
            self->onPresented.Emit();
            self->onImpression.Emit();
            self->onPaid.Emit(value);
        }
    };
    h.closed = [alive](bool, std::optional<ShowCompletionState>) { if (auto self = alive()) self->onDismissed.Emit(); };
    net->OpenSession(slot, std::move(h), failed);
}

SimRewardedInterstitial::SimRewardedInterstitial(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId)
    : net_(std::move(net)), unitId_(std::move(unitId)) {}

void SimRewardedInterstitial::Show(std::function<void(const Reward&)> onReward) {
    ShowOnce(*this, AdFormat::RewardedInterstitial, true, std::move(onReward));
}

SimAppOpen::SimAppOpen(std::weak_ptr<SimulatedAdNetwork> net, std::string unitId, ScreenOrientation orientation)
    : net_(std::move(net)), unitId_(std::move(unitId)), orientation_(orientation) {}

void SimAppOpen::Show() { ShowOnce(*this, AdFormat::AppOpen, false, nullptr); }

}  // namespace ads::detail
