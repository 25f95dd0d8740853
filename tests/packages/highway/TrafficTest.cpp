// The highway traffic's pool: a run of any length makes its cars once and relaunches them ahead
// of the player, in lanes with room, thicker as the run goes on; a car hidden by a wreck is
// launched again like any other.
#include "packages/highway/Traffic.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/highway/TrafficCar.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using highway::Traffic;
using highway::TrafficCar;

// Runs a Traffic component beside a player that the tests move by hand. The fixture sets the pool
// size, the target count and the car factory before the first Tick, which is when the pool is
// built. From then on Traffic hides and relaunches the same twelve cars around the player's z, and
// the tests read the pool, the counters and the car positions after ticking.
class TrafficTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = &eng::GameObject::Create("Player");
        eng::GameObject& host = eng::GameObject::Create("Traffic");
        traffic = &host.AddComponent<Traffic>();
        traffic->poolSize = 12;
        traffic->startCars = 6;
        traffic->metresPerExtraCar = 200.0f;
        traffic->player = player->transform();
        traffic->makeCar = [this](int variant) -> eng::GameObject& {
            // Counts every car built, which is how the tests tell a relaunch from a new car.
            ++made;
            eng::GameObject& car = eng::GameObject::Create("Car" + std::to_string(variant));
            car.AddComponent<eng::BoxCollider>().SetSize({2, 1.5f, 4.5f});
            // The scene has no ground, so a body left to gravity would fall; kinematic cars stay
            // at their height.
            car.AddComponent<eng::Rigidbody>().SetKinematic(true);
            car.AddComponent<TrafficCar>();
            return car;
        };
    }
    /// The player drives at `kmh` for `seconds`.
    void Drive(float kmh, double seconds) {
        // Sixty steps a second: at 200 km/h the player moves about 0.93 m before each Tick.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            player->transform().Translate({0, 0, kmh / 3.6f / 60.0f}, eng::Space::World);
            Tick();
        }
    }
    eng::GameObject* player = nullptr;
    Traffic* traffic = nullptr;
    int made = 0;
};

TEST_F(TrafficTest, ALongRunReusesTheSameCarsAheadOfThePlayer) {
    Tick();
    EXPECT_EQ(made, 12);
    EXPECT_EQ(traffic->activeCount(), 6);
    Drive(200.0f, 40.0f);  // 2.2 km, far past every car launched at the start
    EXPECT_EQ(made, 12) << "no car made after the start";
    // More relaunches than the pool has cars means at least one car was relaunched twice.
    EXPECT_GT(traffic->reuses(), 12) << "cars came round again";
    // After about 2222 m the formula gives 6 + 11 = 17, so the target is held at the pool's 12.
    EXPECT_EQ(traffic->activeCount(), traffic->TargetCount(player->transform().position().z));
    const float z = player->transform().position().z;
    for (const auto& car : traffic->pool()) {
        if (!car->gameObject().activeSelf()) continue;
        const float dz = car->transform().position().z - z;
        // The metre of slack is a little more than the player covers in one tick.
        EXPECT_GT(dz, -traffic->takeBackBehind - 1.0f);
        EXPECT_LT(dz, traffic->takeBackAhead + 1.0f);
    }
}

TEST_F(TrafficTest, CarsComeOnInLanesWithRoomAndTheRoadFillsAsTheRunGoesOn) {
    Tick();
    EXPECT_EQ(traffic->TargetCount(0), 6);
    // 450 m holds two full steps of 200 m, so 6 + 2 = 8; the part step adds nothing.
    EXPECT_EQ(traffic->TargetCount(450), 8);
    EXPECT_EQ(traffic->TargetCount(100000), 12) << "never more than the pool";
    // The lookup below compares floats exactly, so a car's x has to be the lane value itself, not
    // a computed neighbour of it.
    std::set<float> lanes(traffic->lanes.begin(), traffic->lanes.end());
    for (const auto& a : traffic->pool()) {
        if (!a->gameObject().activeSelf()) continue;
        const eng::Vec3 p = a->transform().position();
        EXPECT_TRUE(lanes.count(p.x)) << "launched on a lane centre, x = " << p.x;
        EXPECT_GE(p.z, traffic->firstSpawnAhead) << "no car comes on right at the player";
        for (const auto& b : traffic->pool()) {
            // The gap only matters between two cars on the road in the same lane; cars in
            // different lanes may be side by side.
            if (b.get() == a.get() || !b->gameObject().activeSelf() || b->transform().position().x != p.x) continue;
            EXPECT_GE(std::fabs(b->transform().position().z - p.z), traffic->minGap);
        }
    }
}

TEST_F(TrafficTest, AWreckedCarIsLaunchedAgainWhole) {
    Tick();
    TrafficCar* wreck = nullptr;
    for (const auto& car : traffic->pool())
        if (car->gameObject().activeSelf()) wreck = car.get();
    ASSERT_TRUE(wreck);
    wreck->immobilized = true;
    const float stoppedAt = wreck->transform().position().z;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(wreck->transform().position().z, stoppedAt) << "an immobilized car stays put";
    // This leaves one car too few for the target, so the next Tick launches one. Other pool cars
    // are hidden too, and the checks below hold only if the pool picks this one.
    wreck->gameObject().SetActive(false);  // as its damage receiver does
    Tick();
    EXPECT_TRUE(wreck->gameObject().activeSelf()) << "the free car went straight back on the road";
    // Both flags belong to the car's last trip; a relaunch that kept immobilized set would put a
    // car on the road that never moves.
    EXPECT_FALSE(wreck->immobilized);
    EXPECT_FALSE(wreck->passed);
    const float z0 = wreck->transform().position().z;
    RunFor(1.0);
    // Over one second the metres covered equal the speed in metres per second.
    EXPECT_NEAR(wreck->transform().position().z - z0, wreck->speed, 0.5f) << "and drives again";
}

}  // namespace
