// The clean-up of the population: far and unseen it goes, far but on screen it stays, people go
// while the player flies, and whatever removes an object lowers its count once, never below zero.
#include "TrafficSceneFixture.h"

namespace game::test {
namespace {

class DistanceCleanupTest : public TrafficSceneTest {
protected:
    DistanceCleanup& Spawned(bool DistanceCleanup::*flag, const eng::Vec3& at) {
        eng::GameObject& go = eng::Instantiate(Templates("Pop", 1, flag).front(), at, eng::Quaternion::identity);
        if (flag == &DistanceCleanup::vehicle) ++manager->currentVehicles;
        if (flag == &DistanceCleanup::human) ++manager->currentHumans;
        if (flag == &DistanceCleanup::dragon) ++manager->currentDragons;
        return *go.GetComponent<DistanceCleanup>();
    }
};

TEST_F(DistanceCleanupTest, AFarCarOnScreenStaysAndGoesOnceOffScreenAndItsCountDrops) {
    eng::Camera& cam = Eyes();
    cam.farClipPlane = 1000.0f;
    DistanceCleanup& car = Spawned(&DistanceCleanup::vehicle, {0, 1, 160});
    eng::Ref<eng::GameObject> ref = car.gameObject();
    Spawned(&DistanceCleanup::vehicle, {0, 1, 100});  // near and seen: stays anyway
    Tick(5);
    EXPECT_TRUE(ref) << "160 m away but on screen";
    EXPECT_EQ(manager->currentVehicles, 2);
    cam.transform().SetEulerAngles({0, 180, 0});
    Tick(2);
    EXPECT_FALSE(ref) << "off screen it goes";
    EXPECT_EQ(manager->currentVehicles, 1);
}

TEST_F(DistanceCleanupTest, TurningIntoAFlyingFormClearsEveryPedestrianOnTheNextFrame) {
    struct Case {
        playerstate form;
        bool cleared;
    };
    for (const Case& c : {Case{playerstate::heli, true}, Case{playerstate::flyingcar, true}, Case{playerstate::car, false},
                          Case{playerstate::spaceShip, false}}) {
        TransformHandler::instance->currentState = playerstate::robot;
        eng::Ref<eng::GameObject> person = Spawned(&DistanceCleanup::human, {3, 0, 3}).gameObject();
        eng::Ref<eng::GameObject> car = Spawned(&DistanceCleanup::vehicle, {6, 0, 3}).gameObject();
        Tick();
        TransformHandler::instance->currentState = c.form;
        Tick();
        EXPECT_EQ(!person, c.cleared) << ToString(c.form);
        EXPECT_TRUE(car) << "cars stay: " << ToString(c.form);
        EXPECT_EQ(manager->currentHumans, c.cleared ? 0 : 1) << ToString(c.form);
        if (person) eng::DestroyImmediate(*person);
        eng::DestroyImmediate(*car);
        manager->currentHumans = manager->currentVehicles = 0;
    }
    TransformHandler::instance->currentState = playerstate::robot;
}

TEST_F(DistanceCleanupTest, WhateverRemovesItTheCountDropsOnceAndNeverBelowZero) {
    DistanceCleanup& dragon = Spawned(&DistanceCleanup::dragon, {0, 80, 0});
    DistanceCleanup& car = Spawned(&DistanceCleanup::vehicle, {0, 0, 10});
    car.myRoot = eng::GameObject::Create("CarRoot");
    car.transform().SetParent(&car.myRoot->transform(), true);
    eng::Destroy(dragon.gameObject());  // a kill, not the clean-up
    eng::Destroy(*car.myRoot);           // the root goes with the car under it
    Tick();
    EXPECT_EQ(manager->currentDragons, 0);
    EXPECT_EQ(manager->currentVehicles, 0);
    // One placed by hand, never counted in: removing it leaves the count at zero.
    eng::GameObject& placed = eng::GameObject::Create("Placed");
    placed.AddComponent<DistanceCleanup>().human = true;
    eng::Destroy(placed);
    Tick();
    EXPECT_EQ(manager->currentHumans, 0);
}

}  // namespace
}  // namespace game::test
