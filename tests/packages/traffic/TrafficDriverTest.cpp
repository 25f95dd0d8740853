// The traffic driver on a real car: it keeps to the right-hand lane of the way it drives, takes
// corners, stops short of what stands in its lane, glides kinematic far from the viewer and drops
// back onto its wheels as the viewer comes near, and gives no input when driverless.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/TrafficDriver.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/CarRig.h"
#include "support/EngineFixture.h"

#include <memory>

namespace traffic {
namespace {

using eng::Vec3;

// Drives a full car rig along small road networks laid on flat ground and checks where it ends up
// after some simulated seconds. Street builds the network, Car puts a rig in the right-hand lane
// and hands it to a TrafficDriver, and RunFor lets the driver steer the CarController. This lane
// width goes into each node, and half of it, 1.75 m, is how far right of the street's line a car
// should keep. The tolerances therefore leave room for wobble but not for the wrong side of the
// road.
constexpr float kLane = 3.5f;

class TrafficDriverTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::GameObject& g = eng::GameObject::Create("Ground");
        // A box 1 m thick centred at -0.5 has its top at y 0, the height of the road nodes. It
        // reaches 300 m each way, enough for the longest street here, which ends at z 275.
        g.transform().SetPosition({0, -0.5f, 0});
        g.AddComponent<eng::BoxCollider>().SetSize({600, 1, 600});
    }
    /// A street through `points` in order, two-way.
    static std::shared_ptr<roads::RoadNetwork> Street(const std::vector<Vec3>& points) {
        auto net = std::make_shared<roads::RoadNetwork>();
        roads::RoadStreet street{"Street", {}};
        for (const Vec3& p : points) {
            const int i = net->AddNode(p, kLane, false);
            // The link must come before the push_back, while back() is still the previous point;
            // the first point has none, and back() on an empty list is undefined.
            if (!street.nodes.empty()) net->Link(street.nodes.back(), i);
            street.nodes.push_back(i);
        }
        net->streets.push_back(street);
        // Neighbour order is read from the streets, so the street has to be in the network first.
        net->OrderAlongStreets();
        return net;
    }
    /// A traffic car at node `from`'s lane, facing node `to`, driving from `from`.
    TrafficDriver& Car(std::shared_ptr<roads::RoadNetwork> net, int from, int to) {
        eng::GameObject& go = eng::GameObject::Create("TrafficCar");
        const Vec3 a = net->at(from).position, b = net->at(to).position;
        // Turns the heading a quarter to the right: driving along +z gives +x, driving along +x
        // gives -z. The two nodes must stand apart and level, or there is no unit direction to
        // work from.
        const Vec3 along = eng::Normalized(b - a), right{along.z, 0, -along.x};
        // Starts half a metre up, so the car drops onto its wheels instead of starting inside the
        // ground.
        go.transform().SetPosition(a + right * (kLane * 0.5f) + Vec3(0, 0.5f, 0));
        go.transform().SetForward(along);
        vehicle::CarController& car = vehicle::BuildCarRig(go);
        // With the player's controls off, the driver is the one source of input.
        car.useKeyboard = car.useMobileControls = false;
        auto& driver = go.AddComponent<TrafficDriver>();
        driver.network = net;
        // Begin takes node indices, which mean nothing until the network is set.
        driver.Begin(from, to, kPreviousPoint);
        return driver;
    }
    static std::vector<Vec3> Line(int nodes) {
        std::vector<Vec3> p;
        for (int i = 0; i < nodes; ++i) p.push_back({0, 0, 25.0f * static_cast<float>(i)});
        return p;
    }
};

TEST_F(TrafficDriverTest, ItDrivesItsLaneOnTheRightAndHeadsForTheNeighbourItFaces) {
    auto net = Street(Line(9));
    TrafficDriver& driver = Car(net, 1, 2);
    EXPECT_EQ(driver.targetNode(), 2);
    EXPECT_EQ(driver.status, "PreviousPoint");
    RunFor(8.0);
    const Vec3 at = driver.transform().position();
    EXPECT_GT(at.z, 70.0f) << "it drives down the street";
    // Allows x from 0.95 to 2.55, so the car stays right of the centre line at 0.
    EXPECT_NEAR(at.x, kLane * 0.5f, 0.8f) << "in the inner lane on the right of its way";
    const auto* car = driver.GetComponent<vehicle::CarController>();
    EXPECT_NEAR(car->speed(), driver.cruiseSpeed, 6.0f);
    EXPECT_FALSE(driver.isFar()) << "no viewer: always on its wheels";

    // Turned round, the same node sends it the other way.
    TrafficDriver& back = Car(net, 6, 5);
    EXPECT_EQ(back.targetNode(), 5);
}

TEST_F(TrafficDriverTest, ItTakesACornerAndKeepsToTheRightOfTheNewStreet) {
    // A right turn at (0, 0, 50), from +z to +x.
    auto net = Street({{0, 0, 0}, {0, 0, 25}, {0, 0, 50}, {25, 0, 50}, {50, 0, 50}, {75, 0, 50}, {100, 0, 50}});
    TrafficDriver& driver = Car(net, 0, 1);
    RunFor(14.0);
    const Vec3 at = driver.transform().position();
    EXPECT_GT(at.x, 35.0f) << "round the corner and on along x";
    // Right of +x is -z, so the lane lies at z 48.25; even with the tolerance the car stays below
    // the street's line at 50.
    EXPECT_NEAR(at.z, 50.0f - kLane * 0.5f, 1.2f);
    // A dot product above 0.9 means it points within about 26 degrees of +x.
    EXPECT_GT(glm::dot(driver.transform().forward(), Vec3(1, 0, 0)), 0.9f);
}

TEST_F(TrafficDriverTest, ItStopsShortOfWhatStandsInItsLane) {
    auto net = Street(Line(9));
    TrafficDriver& driver = Car(net, 0, 1);
    eng::GameObject& wall = eng::GameObject::Create("Roadblock");
    wall.transform().SetPosition({0, 1, 90});
    // Twelve metres wide, it closes both lanes, so there is no way round; its near face is at z
    // 89.5.
    wall.AddComponent<eng::BoxCollider>().SetSize({12, 2, 1});
    RunFor(14.0);
    const float front = driver.transform().position().z + driver.halfLength;
    EXPECT_LT(front, 89.5f) << "it never touched the block";
    EXPECT_GT(front, 89.5f - driver.safeGap - 4.0f) << "it drove up to it";
    EXPECT_TRUE(driver.isBlocked());
    EXPECT_LT(driver.GetComponent<vehicle::CarController>()->speed(), 2.0f);
    // Cleared away, it drives on.
    eng::Destroy(wall);
    RunFor(4.0);
    // The block's far face was at 90.5, so the car's front has passed through where it stood.
    EXPECT_GT(driver.transform().position().z + driver.halfLength, 92.0f);
}

TEST_F(TrafficDriverTest, FarFromTheViewerItGlidesItsLaneAndNearItDropsBackOnItsWheels) {
    auto net = Street(Line(12));
    TrafficDriver& driver = Car(net, 0, 1);
    Vec3 viewer{0, 0, -500};
    // Captured by reference, so assigning to viewer further down moves the viewer for the driver
    // as well.
    driver.viewer = [&viewer] { return viewer; };
    RunFor(1.0);
    auto* body = driver.GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(driver.isFar());
    EXPECT_TRUE(body->isKinematic());
    const float z0 = driver.transform().position().z;
    RunFor(5.0);
    const Vec3 at = driver.transform().position();
    EXPECT_GT(at.z - z0, 25.0f) << "it keeps driving while it glides";
    EXPECT_NEAR(at.x, kLane * 0.5f, 0.3f);
    EXPECT_NEAR(at.y, driver.rideHeight, 0.05f) << "at its ride height over the road";
    // Puts the viewer 20 m ahead of the car, which must bring it back from gliding within a tenth
    // of a second.
    viewer = at + Vec3(0, 0, 20);
    RunFor(0.1);
    EXPECT_FALSE(driver.isFar());
    EXPECT_FALSE(body->isKinematic());
    RunFor(3.0);
    // Falling through the road or stopping dead at the change from kinematic to dynamic would fail
    // here or in the upright check.
    EXPECT_GT(driver.transform().position().z, at.z + 10.0f) << "on its wheels it drives on";
    EXPECT_GT(driver.transform().up().y, 0.95f) << "upright";
}

TEST_F(TrafficDriverTest, ADriverlessOrDisabledCarGetsNoInputAndRollsOn) {
    auto net = Street(Line(9));
    for (bool driverless : {true, false}) {
        TrafficDriver& driver = Car(net, 0, 1);
        RunFor(4.0);
        auto* car = driver.GetComponent<vehicle::CarController>();
        const float was = car->speed();
        // The car must be moving well first, or losing 5 of its speed below would prove nothing.
        ASSERT_GT(was, 15.0f);
        if (driverless) driver.SetDriverless(true);
        else driver.SetEnabled(false);
        RunFor(0.2);
        // The throttle was in use until now, so either switch has to clear it rather than leave
        // the last value standing; the second check shows that it stays clear.
        EXPECT_EQ(car->throttleInput(), 0.0f) << (driverless ? "driverless" : "disabled");
        RunFor(6.0);
        EXPECT_EQ(car->throttleInput(), 0.0f);
        EXPECT_LT(car->speed(), was - 5.0f) << (driverless ? "driverless" : "disabled") << ": it rolls, slowing";
        // The next round starts on the same spot, so this car has to be gone before another is
        // built there.
        eng::Destroy(driver.gameObject());
        Tick();
    }
}

}  // namespace
}  // namespace traffic
