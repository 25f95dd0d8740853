// The ad event queue: a later frame, real time, and no exception out of the frame.
#include "packages/ads/AdSystem.h"

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using AdSystemTest = eng::test::EngineTest;

// Posting never calls a handler on the spot. The event posted from inside a handler must not join
// the batch being delivered, so 3 arrives one frame after 1 and 2, although 2 was queued before
// it.
TEST_F(AdSystemTest, EventsArriveInALaterFrameInPostingOrder) {
    Tick();
    std::vector<int> order;
    auto& system = ads::AdSystem::Get();
    system.Post([&] {
        order.push_back(1);
        system.Post([&] { order.push_back(3); });  // posted while delivering: next frame
    });
    system.Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    Tick();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Tick();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(AdSystemTest, DelayedEventsCountRealTimeWhileTheGameIsPaused) {
    // With game time stopped, a delay counted in scaled time would never run out; the checks at
    // 0.9 s and 1.1 s bracket the one second asked for.
    eng::Time::timeScale = 0.0f;
    bool delivered = false;
    ads::AdSystem::Get().PostAfterRealtime(1.0, [&] { delivered = true; });
    RunFor(0.9);
    EXPECT_FALSE(delivered);
    RunFor(0.2);
    EXPECT_TRUE(delivered);
}

TEST_F(AdSystemTest, AnEventFromAnotherThreadIsTimedFromTheNextFrame) {
    Tick();
    bool now = false, later = false;
    auto& system = ads::AdSystem::Get();
    // Joined before anything is read, so the two flags and the queue are not touched by two
    // threads at once.
    std::thread([&] {
        system.Post([&] { now = true; });
        system.PostAfterRealtime(1.0, [&] { later = true; });
    }).join();
    EXPECT_EQ(system.pendingEvents(), 2u);
    Tick();
    EXPECT_TRUE(now);  // not held back a frame for being stamped late
    EXPECT_FALSE(later);
    // The second counts from the frame that ran just above: 0.9 s later the event is still due,
    // 1.1 s later it has come.
    RunFor(0.9);
    EXPECT_FALSE(later);
    RunFor(0.2);
    EXPECT_TRUE(later);
}

TEST_F(AdSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    bool second = false;
    ads::AdSystem::Get().Post([] { throw std::runtime_error("boom"); });
    ads::AdSystem::Get().Post([&] { second = true; });
    // The handler throws first, so the second flag can only be set if delivery goes on after the
    // exception has been caught.
    EXPECT_NO_THROW(Tick());
    EXPECT_TRUE(second);
    EXPECT_TRUE(eng::Log::CapturedContains("boom", eng::LogLevel::Error));
}

}  // namespace
