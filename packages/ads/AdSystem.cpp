// The ad event queue: posted from anywhere, delivered on the main thread at the start of a frame.
#include "packages/ads/AdSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "packages/ads/DemoAdNetwork.h"
#include "packages/ads/PrimaryAdNetwork.h"
#include "packages/ads/SecondaryAdNetwork.h"

#include <algorithm>
#include <exception>

namespace ads {

AdSystem& AdSystem::Get() {
    eng::Engine& engine = eng::Engine::Get();
    if (AdSystem* s = engine.GetSystem<AdSystem>()) return *s;
    return engine.AddSystem(std::make_unique<AdSystem>(), kOrder);
}

AdSystem::AdSystem() = default;

AdSystem::~AdSystem() {
    // Networks go before the queue: their ad objects may still post while they shut down.
    primary_.reset();
    secondary_.reset();
    std::lock_guard lock(mutex_);
    pending_.clear();
}

void AdSystem::EnsureNetworks() {
    if (primary_ && secondary_) return;
    auto demo = std::make_shared<DemoAdNetwork>();
    if (!primary_) primary_ = demo;
    if (!secondary_) secondary_ = demo;
}

PrimaryAdNetwork& AdSystem::primary() { return *primaryShared(); }
SecondaryAdNetwork& AdSystem::secondary() { return *secondaryShared(); }

std::shared_ptr<PrimaryAdNetwork> AdSystem::primaryShared() {
    EnsureNetworks();
    return primary_;
}

std::shared_ptr<SecondaryAdNetwork> AdSystem::secondaryShared() {
    EnsureNetworks();
    return secondary_;
}

void AdSystem::SetNetworks(std::shared_ptr<PrimaryAdNetwork> primary, std::shared_ptr<SecondaryAdNetwork> secondary) {
    if (primary) primary_ = std::move(primary);
    if (secondary) secondary_ = std::move(secondary);
}

void AdSystem::Post(std::function<void()> event) { PostAfterRealtime(0.0, std::move(event)); }

void AdSystem::PostAfterRealtime(double realSeconds, std::function<void()> event) {
    if (!event) return;
    Pending p{std::max(0.0, realSeconds), false, 0.0, 0, 0, std::move(event)};
    // The frame's clock is written by the main thread between frames: another thread must not
    // read it, so its events are stamped when the next frame starts.
    if (std::this_thread::get_id() == mainThread_) {
        p.stamped = true;
        p.due = eng::Time::unscaledTime + p.delay;
        p.postedFrame = eng::Time::frameCount;
    }
    std::lock_guard lock(mutex_);
    p.seq = nextSeq_++;
    pending_.push_back(std::move(p));
}

void AdSystem::StampFromOtherThreads() {
    // Called with the lock held, on the main thread. An event from another thread counts as posted
    // in the frame before this one, so one without delay is delivered now, as it would have been
    // had it been posted on the main thread.
    for (Pending& p : pending_) {
        if (p.stamped) continue;
        p.stamped = true;
        p.due = eng::Time::unscaledTime + p.delay;
        p.postedFrame = eng::Time::frameCount - 1;
    }
}

size_t AdSystem::pendingEvents() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void AdSystem::Deliver(Pending& p) {
    try {
        p.event();
    } catch (const std::exception& e) {
        eng::Log::Error("ads: an ad event handler threw: {}", e.what());
    } catch (...) {
        eng::Log::Error("ads: an ad event handler threw an unknown exception");
    }
}

void AdSystem::BeginFrame() {
    // Take what is due now; events posted while delivering wait for the next frame.
    std::vector<Pending> due;
    {
        std::lock_guard lock(mutex_);
        StampFromOtherThreads();
        auto isDue = [](const Pending& p) {
            return p.postedFrame < eng::Time::frameCount && p.due <= eng::Time::unscaledTime + 1e-9;
        };
        std::vector<Pending> waiting;
        for (auto& p : pending_) (isDue(p) ? due : waiting).push_back(std::move(p));
        pending_ = std::move(waiting);
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.seq < b.seq; });
    for (Pending& p : due) Deliver(p);

    const double dt = eng::Time::unscaledDeltaTime;
    auto* a = dynamic_cast<AdFrameClient*>(primary_.get());
    auto* b = dynamic_cast<AdFrameClient*>(secondary_.get());
    if (a) a->AdvanceFrame(dt);
    if (b && b != a) b->AdvanceFrame(dt);
}

}  // namespace ads
