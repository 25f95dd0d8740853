// One full-screen ad on screen, from the moment it is presented to the moment it is closed.
// The simulated networks hand it to whoever plays the part of the player: the demo network's
// screen (countdown and close button) or a test. Its outcomes reach the game as the owning ad's
// events, in a later frame. While it is open it holds the app paused, as a full-screen ad does to
// an app on a phone: the game under it stands still and goes on where it was once it closes.
#pragma once

#include "engine/services/Application.h"
#include "packages/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ads {

class SimulatedAdNetwork;

class AdSession {
public:
    /// What the ad object does with each outcome (each runs in a later frame than the call).
    struct Handlers {
        std::function<void()> presented;
        std::function<void()> clicked;
        std::function<void()> earned;
        /// earned: whether Earn came first; reportAs: the outcome a test forced, if any.
        std::function<void(bool earned, std::optional<ShowCompletionState> reportAs)> closed;
    };

    AdSession(std::weak_ptr<SimulatedAdNetwork> owner, AdFormat format, std::string unitId, bool secondary,
              bool rewarded, Handlers handlers);

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    /// Served by the secondary network (a placement) rather than the primary one.
    bool isSecondary() const { return secondary_; }
    /// A video that pays when watched to the end.
    bool isRewarded() const { return rewarded_; }
    /// On screen: presented and not yet closed.
    bool isOpen() const { return open_; }
    bool hasEarned() const { return earned_; }
    /// Real seconds the ad has been on screen (advanced by its network every frame).
    double elapsed() const { return elapsed_; }

    /// The video was watched to the end: the reward event follows. Rewarded ads only; once.
    void Earn();
    /// The player tapped the ad itself.
    void Click();
    /// The player closed the ad. A secondary-network ad reports Completed when earned (or not a
    /// video) and Skipped otherwise, unless `reportAs` says what to report.
    void Close(std::optional<ShowCompletionState> reportAs = std::nullopt);

private:
    friend class SimulatedAdNetwork;
    void Post(std::function<void()> event);

    std::weak_ptr<SimulatedAdNetwork> owner_;
    AdFormat format_;
    std::string unitId_;
    bool secondary_;
    bool rewarded_;
    Handlers handlers_;
    bool open_ = true;
    bool earned_ = false;
    double elapsed_ = 0.0;
    eng::Application::PauseHold pause_;  // released when the ad closes, or with the session
};

}  // namespace ads
