// Fill draws, load delays and the on-screen timing of the demo network.
#include "packages/ads/DemoAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Network.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace ads {

namespace {

struct Product {
    const char* name;
    const char* tagline;
    eng::Color colour;
};

// Made-up products, so a demo ad reads as an ad without advertising anyone.
constexpr std::array<Product, 6> kProducts{{
    {"Turbo Fizz", "The soda that goes to eleven", {0.85f, 0.25f, 0.20f, 1.0f}},
    {"Cloud Sneakers", "Walk on air, pay on earth", {0.20f, 0.55f, 0.90f, 1.0f}},
    {"Pocket Castle", "Build a kingdom on the bus", {0.45f, 0.30f, 0.75f, 1.0f}},
    {"Mega Noodles", "Ready before the level loads", {0.95f, 0.65f, 0.10f, 1.0f}},
    {"Robo Vac 3000", "It transforms too (into a cupboard)", {0.25f, 0.70f, 0.45f, 1.0f}},
    {"Starlight Bank", "Interest rates out of this world", {0.15f, 0.20f, 0.35f, 1.0f}},
}};

const char* Subtitle(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Demo ad";
        case AdFormat::Interstitial: return "Demo ad";
        case AdFormat::Rewarded: return "Demo video: watch to the end for your reward";
        case AdFormat::RewardedInterstitial: return "Demo rewarded ad";
        case AdFormat::AppOpen: return "Demo ad: welcome back";
    }
    return "Demo ad";
}

/// The formats that interrupt the player unasked, and so are subject to the frequency cap.
bool IsCapped(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::AppOpen; }

}  // namespace

// The seed is also kept in seededWith_, so that DecideFill can tell when the settings bring a
// different one.
DemoAdNetwork::DemoAdNetwork() : settings_(DemoAdSettings::Read()), rng_(settings_.seed), seededWith_(settings_.seed) {
    SetView(MakeDefaultDemoAdView());
}

DemoAdNetwork::~DemoAdNetwork() = default;

// Swaps the view even while an ad is open: the old one is cleared from the screen first, and the
// new one is given the current full-screen ad. Null is accepted; sessions then run and time out as
// before, with nothing drawn.
void DemoAdNetwork::SetView(std::unique_ptr<DemoAdView> view) {
    if (view_) {
        view_->HideScreen();
        view_->HideBanner();
    }
    view_ = std::move(view);
    if (!view_) return;
    // The view lives inside this network, so plain pointers back to it are safe.
    view_->onCloseTapped = [this] { TapClose(); };
    view_->onAdTapped = [this] { TapAd(); };
    if (screen_) view_->ShowScreen(*screen_);
    OnBannersChanged();
}

// Draws from the same generator as the fill decision, so each look shown also moves the later fill
// draws along. A seed repeats a run only if loads, shows and banners come in the same order.
DemoAdLook DemoAdNetwork::MakeLook(const AdSlot& slot) {
    const Product& p = kProducts[std::uniform_int_distribution<size_t>(0, kProducts.size() - 1)(rng_)];
    DemoAdLook look;
    look.title = Subtitle(slot.format);
    look.product = p.name;
    look.tagline = p.tagline;
    look.colour = p.colour;
    return look;
}

void DemoAdNetwork::DecideFill(const AdSlot& slot, FillDone done) {
    const DemoAdSettings s = DemoAdSettings::Read();
    if (s.seed != seededWith_) {  // a new seed from the command line restarts the draws
        rng_.seed(s.seed);
        seededWith_ = s.seed;
    }
    std::optional<AdError> answer;
    if (s.requireNetwork && !eng::Network::IsReachable()) {
        answer = AdError{"NoConnection", "The device is offline"};
    } else if (IsCapped(slot.format) && capSecondsLeft() > 0.0) {
        answer = AdError{"NoFill", fmt::format("Frequency cap: no {} ad for another {:.0f} s", ToString(slot.format),
                                               std::ceil(capSecondsLeft()))};
    } else if (std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) >= s.fillRate) {
        answer = AdError{"NoFill", "No ad to show"};  // a fill rate of 1 always fills, 0 never
    }
    // The answer is settled now but delivered after the load delay, failures included, so `done`
    // never runs inside this call. A cap that expires during the delay does not change it.
    AdSystem::Get().PostAfterRealtime(s.loadDelay, [done, answer] { done(answer); });
}

// Counts from the last full-screen ad of any format, since OnSessionOpened records them all.
// Opened at 100 s with a cap of 30 s, it gives 18 at 112 s and 0 from 130 s on.
double DemoAdNetwork::capSecondsLeft() const {
    if (!lastOpenedAt_) return 0.0;
    const double cap = DemoAdSettings::Read().frequencyCap;
    return std::max(0.0, *lastOpenedAt_ + cap - eng::Time::unscaledTime);
}

std::optional<AdError> DemoAdNetwork::DecideCap(const AdSlot& slot) {
    if (!IsCapped(slot.format)) return std::nullopt;
    const double left = capSecondsLeft();
    if (left <= 0.0) return std::nullopt;
    // Rounded up, so 0.2 s left reads as 1 s and the message never promises an ad in 0 s.
    eng::Log::Info("ads: {} held back by the frequency cap ({:.0f} s left)", ToString(slot.format), std::ceil(left));
    return AdError{"FrequencyCapped", fmt::format("Frequency cap: the next {} ad may show in {:.0f} s",
                                                  ToString(slot.format), std::ceil(left))};
}

void DemoAdNetwork::OnSessionOpened(AdSession& session) {
    lastOpenedAt_ = eng::Time::unscaledTime;
    // Read once per ad and kept, so the video length and close delay cannot change while it is on
    // screen.
    settings_ = DemoAdSettings::Read();
    DemoAdScreen s;
    s.format = session.format();
    s.secondary = session.isSecondary();
    s.rewarded = session.isRewarded();
    s.look = MakeLook({session.format(), session.unitId(), session.isSecondary(), session.isRewarded()});
    screen_ = s;
    // Fills in the countdown and shows the screen at once instead of waiting for the next OnFrame.
    UpdateScreen();
}

void DemoAdNetwork::OnSessionEnded(AdSession&) {
    screen_.reset();
    if (view_) view_->HideScreen();
}

void DemoAdNetwork::OnFrame(double) { UpdateScreen(); }

void DemoAdNetwork::UpdateScreen() {
    auto session = currentSession();
    if (!session || !screen_) return;
    const double t = session->elapsed();
    if (session->isRewarded()) {
        const double length = settings_.videoSeconds;
        // Called again in every frame past the end; the session ignores the repeats. It has to
        // come before the texts below, which read hasEarned, so the label turns to "Close" in the
        // same frame.
        if (t >= length) session->Earn();
        // For a 10 s video at 2.5 s, progress is 0.25 and the countdown, rounded up from 7.5,
        // reads "Reward in 8 s".
        screen_->progress = static_cast<float>(std::min(1.0, t / length));
        screen_->countdownText = session->hasEarned()
                                     ? "Reward earned"
                                     : fmt::format("Reward in {} s", static_cast<int>(std::ceil(length - t)));
        screen_->closeVisible = true;  // closing early is allowed; it forfeits the reward
        screen_->closeLabel = session->hasEarned() ? "Close" : "Skip";
    } else {
        // With a close delay of 5 s, at 3.2 s the text is "Close in 2"; from 5 s on it is empty
        // and the button appears.
        const double left = settings_.closeDelay - t;
        screen_->progress = -1.0f;
        screen_->closeVisible = left <= 0.0;
        screen_->countdownText = screen_->closeVisible ? "" : fmt::format("Close in {}", static_cast<int>(std::ceil(left)));
        screen_->closeLabel = "Close";
    }
    // A rewarded ad shows its button from the first frame, so auto-close also waits for the
    // reward; otherwise it would skip every video at once.
    const bool closable = screen_->closeVisible && (!session->isRewarded() || session->hasEarned());
    if (settings_.autoClose && closable) {
        session->Close();  // ends the session: hides the screen
        // Must not fall through: OnSessionEnded empties screen_, which the call below
        // dereferences.
        return;
    }
    if (view_) view_->ShowScreen(*screen_);
}

void DemoAdNetwork::TapClose() {
    auto session = currentSession();
    // A tap that comes before the button is visible is ignored, so the close delay holds whatever
    // the view reports.
    if (!session || !screen_ || !screen_->closeVisible) return;
    session->Close();
}

void DemoAdNetwork::TapAd() {
    if (auto session = currentSession()) session->Click();
}

void DemoAdNetwork::OnBannersChanged() {
    const auto banners = visibleBanners();
    const BannerAd* top = banners.empty() ? nullptr : banners.back();
    // The last visible banner is the one shown. While it stays the same nothing is redrawn, which
    // keeps its product from changing each time another banner loads or hides.
    if (top == shownBanner_) return;
    shownBanner_ = top;
    if (!view_) return;
    if (!top) return view_->HideBanner();
    DemoAdLook look = MakeLook({AdFormat::Banner, top->unitId(), false, false});
    view_->ShowBanner(top->position(), look);
}

}  // namespace ads
