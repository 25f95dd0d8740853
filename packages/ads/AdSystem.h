// The ad networks of the running engine and the queue that brings their events to the main
// thread. Every event is delivered at the start of a later frame than the one that posted it, so
// a Show never calls back into the caller before it returns. Installed on first use.
//
//   auto scripted = std::make_shared<ads::ScriptedAdNetwork>();
//   ads::AdSystem::Get().SetNetworks(scripted, scripted);   // tests; the demo network otherwise
//   ads::AdSystem::Get().primary().CreateInterstitial("unit")->Load({});
#pragma once

#include "engine/core/Engine.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ads {

class PrimaryAdNetwork;
class SecondaryAdNetwork;

/// A network that needs every frame's real time (countdowns, load delays).
class AdFrameClient {
public:
    virtual ~AdFrameClient() = default;
    /// Called once per frame, after due events, with the frame's real seconds.
    virtual void AdvanceFrame(double realSeconds) = 0;
};

class AdSystem final : public eng::EngineSystem {
public:
    /// Order among engine systems: after input and UI (which dispatch taps in BeginFrame).
    static constexpr int kOrder = 900;

    /// The running engine's ad system, installed at first use.
    static AdSystem& Get();

    AdSystem();
    ~AdSystem() override;

    /// The primary network (the demo network until SetNetworks is called).
    PrimaryAdNetwork& primary();
    /// The secondary network (the demo network until SetNetworks is called).
    SecondaryAdNetwork& secondary();
    std::shared_ptr<PrimaryAdNetwork> primaryShared();
    std::shared_ptr<SecondaryAdNetwork> secondaryShared();
    /// Replaces both networks (one object may serve as both). Null keeps the current one.
    void SetNetworks(std::shared_ptr<PrimaryAdNetwork> primary, std::shared_ptr<SecondaryAdNetwork> secondary);

    /// Queues `event` for the start of a later frame. Safe from any thread: only the main thread
    /// reads the frame's clock, so an event posted elsewhere is stamped at the next frame start.
    void Post(std::function<void()> event);
    /// Queues `event` for the first frame after `realSeconds` of real time have passed (and never
    /// the current frame). Safe from any thread; from another thread the delay counts from the
    /// start of the next frame.
    void PostAfterRealtime(double realSeconds, std::function<void()> event);
    /// Events waiting to be delivered.
    size_t pendingEvents() const;

    /// Delivers the events that are due, then advances the networks that count real time.
    void BeginFrame() override;

private:
    struct Pending {
        double delay;        // real seconds asked for
        bool stamped;        // due and postedFrame are set (on the main thread only)
        double due;          // Time::unscaledTime to reach
        int64_t postedFrame; // never delivered in this frame
        uint64_t seq;        // delivery order among equally due events
        std::function<void()> event;
    };
    void EnsureNetworks();
    void StampFromOtherThreads();
    void Deliver(Pending& p);

    mutable std::mutex mutex_;
    std::vector<Pending> pending_;
    uint64_t nextSeq_ = 0;
    const std::thread::id mainThread_ = std::this_thread::get_id();  // the engine's, which makes this system
    std::shared_ptr<PrimaryAdNetwork> primary_;
    std::shared_ptr<SecondaryAdNetwork> secondary_;
};

}  // namespace ads
