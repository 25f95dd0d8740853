// Outcomes of a full-screen ad, each posted to the ad event queue.
#include "packages/ads/AdSession.h"

#include "packages/ads/SimulatedAdNetwork.h"

namespace ads {

// The pause hold is taken while the session is being built, so the app is held from the moment a
// session exists. The format's name goes into its label, for example "interstitial ad".
AdSession::AdSession(std::weak_ptr<SimulatedAdNetwork> owner, AdFormat format, std::string unitId, bool secondary,
                     bool rewarded, Handlers handlers)
    : owner_(std::move(owner)),
      format_(format),
      unitId_(std::move(unitId)),
      secondary_(secondary),
      rewarded_(rewarded),
      handlers_(std::move(handlers)),
      pause_(eng::Application::HoldPaused(std::string(ToString(format)) + " ad")) {}

// The network is held weakly: an outcome that arrives after it is gone is dropped, as is one with
// no handler.
void AdSession::Post(std::function<void()> event) {
    if (auto net = owner_.lock(); net && event) net->Post(std::move(event));
}

void AdSession::Earn() {
    if (!open_ || !rewarded_ || earned_) return;
    earned_ = true;
    Post(handlers_.earned);
}

void AdSession::Click() {
    if (!open_) return;
    Post(handlers_.clicked);
}

void AdSession::Close(std::optional<ShowCompletionState> reportAs) {
    if (!open_) return;
    // Cleared before anything else, so a repeated Close stops at the check above and the closed
    // event is posted once.
    open_ = false;
    pause_.Release();
    if (handlers_.closed) {
        // Copied into the event, which runs in a later frame and so must not depend on this
        // session still existing.
        auto closed = handlers_.closed;
        const bool earned = earned_;
        Post([closed, earned, reportAs] { closed(earned, reportAs); });
    }
    if (auto net = owner_.lock()) net->EndSession(*this);
}

}  // namespace ads
