// The laser enemy car: its firing cycle by the player's distance, the beam that hurts only the
// player's body it rests on, and its health (one kill reported, the bar, the car falling apart
// and gone five seconds later); with the wreck parts, the rammers, the flyer and the dragon
// spawner of the same family.
#include "TrafficSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/enemies/CarDestructionScript.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/DestroyEnemyOnCollision.h"
#include "game/enemies/DragonSpawner.h"
#include "game/enemies/EnemyCar.h"
#include "game/enemies/fly.h"
#include "packages/waypoints/SplineMover.h"
#include "packages/waypoints/WaypointPath.h"

namespace game::test {
namespace {

// Most tests build their scene with Car and then move the player to bring the car in or out of
// range; the wreck, rammer, flyer and spawner tests make their own objects. Damage to the player
// is read from mm->carHealth and kills from mm->pointsScored, as differences from a value noted
// beforehand.
class EnemyCarTest : public TrafficSceneTest {
protected:
    /// An enemy car at the origin facing +z, with its beam and a loose panel; the player's body
    /// (a box tagged "Player") `distance` metres ahead.
    EnemyCar& Car(float distance) {
        eng::GameObject& go = eng::GameObject::Create("EnemyCar");
        go.transform().SetPosition({0, 1, 0});
        laser = &eng::GameObject::Create("Laser", go.transform());
        // Off from the start, so a laser found active was switched on by the car.
        laser->SetActive(false);
        panel = &eng::GameObject::Create("Panel", go.transform());
        // While the car is whole the panel is held by a kinematic body and has no working
        // collider. Death reverses both, which is what lets it fall.
        panel->AddComponent<eng::BoxCollider>().SetEnabled(false);
        panel->AddComponent<eng::Rigidbody>().SetKinematic(true);
        auto& car = go.AddComponent<EnemyCar>();
        car.laser = *laser;
        car.health = eng::GameObject::Create("Bar").AddComponent<eng::Image>();
        player->transform().SetPosition({0, 0.5f, distance});
        // The box reaches from -0.5 to 1.5 in height, which covers the car's own height of 1, and
        // its near face is 1 m closer than `distance`. Each call adds another box to the same
        // player, so a test should call Car once.
        player->AddComponent<eng::BoxCollider>().SetSize({2, 2, 2});
        return car;
    }
    // Both are set by Car and are children of the car, so they must not be read once the car has
    // been removed.
    eng::GameObject* laser = nullptr;
    eng::GameObject* panel = nullptr;
};

TEST_F(EnemyCarTest, WithinTwentyMetresItBurnsTwoSecondsOfEveryFourAndRestartsOnReturning) {
    EnemyCar& car = Car(19.0f);
    Tick();
    EXPECT_TRUE(car.called);
    EXPECT_TRUE(car.canFire) << "at 19 m it fires at once";
    EXPECT_TRUE(laser->activeSelf());
    // The checks fall at about 1.9, 2.1, 3.8 and 4.0 s after the first burn: on, off, still off,
    // on again.
    RunFor(1.9);
    EXPECT_TRUE(car.canFire);
    RunFor(0.2);
    EXPECT_FALSE(car.canFire) << "two seconds on";
    EXPECT_FALSE(laser->activeSelf());
    RunFor(1.7);
    EXPECT_FALSE(car.canFire) << "just before four seconds";
    RunFor(0.2);
    EXPECT_TRUE(car.canFire) << "four seconds after the first burn, the next";
    // Lets the second burn run out first, so the player leaves while the beam is off.
    RunFor(2.1);
    player->transform().SetPosition({0, 0.5f, 25});
    Tick();
    EXPECT_FALSE(car.called);
    // Longer than a full four-second cycle, so a burn still scheduled from before would show up
    // here.
    RunFor(5.0);
    EXPECT_FALSE(car.canFire) << "out of range no burn is scheduled";
    player->transform().SetPosition({0, 0.5f, 19});
    Tick();
    EXPECT_TRUE(car.called);
    Tick();
    EXPECT_TRUE(car.canFire) << "back in range a new cycle starts at once";
}

TEST_F(EnemyCarTest, TheBeamTakesHalfAPointAFrameFromThePlayersBodyAndNothingFromAnythingElse) {
    EnemyCar& car = Car(15.0f);
    Tick();
    ASSERT_TRUE(car.canFire);
    // Noted after the first burning frame, so exactly the next ten frames are measured: 10 times
    // 0.5 is 5.
    const float before = mm->carHealth;
    Tick(10);
    EXPECT_FLOAT_EQ(before - mm->carHealth, 5.0f) << "ten frames on the player";
    // Something else in the way takes the beam.
    eng::GameObject& crate = eng::GameObject::Create("Crate");
    // The crate fills z 7 to 9, between the car at 0 and the player's near face at 14, and has the
    // same height range as the player's box.
    crate.transform().SetPosition({0, 0.5f, 8});
    crate.AddComponent<eng::BoxCollider>().SetSize({2, 2, 2});
    const float blocked = mm->carHealth;
    // These frames must still fall inside the two-second burn; with the beam already off, the
    // health would stay the same for the wrong reason.
    Tick(10);
    EXPECT_FLOAT_EQ(mm->carHealth, blocked);
}

TEST_F(EnemyCarTest, TwoHitsOfSixtyReportOneKillEmptyTheBarAndTheCarFallsApartAndGoes) {
    // At 60 m the car is out of firing range, so its laser stays off throughout.
    EnemyCar& car = Car(60.0f);
    // The Ref turns false when the car is destroyed, while `car` itself must not be used after
    // that.
    eng::Ref<eng::GameObject> body = car.gameObject();
    Tick();
    const int points = mm->pointsScored;
    // The first hit goes by message name, the way a weapon reaches the handler, and the second is
    // a direct call. Sixty points leave the bar at 0.4, so full health is 100; the second hit
    // exceeds the 40 left, and the bar stops at 0 instead of going to -0.2.
    car.gameObject().SendMessage("EnemyCarHealthHandler", 60.0f);
    EXPECT_FALSE(car.isDead);
    EXPECT_FLOAT_EQ(car.health->fillAmount, 0.4f);
    car.EnemyCarHealthHandler(60.0f);
    EXPECT_TRUE(car.isDead);
    EXPECT_EQ(mm->pointsScored, points + 500);
    EXPECT_FLOAT_EQ(car.health->fillAmount, 0.0f);
    EXPECT_FALSE(panel->GetComponent<eng::Rigidbody>()->isKinematic()) << "the panel falls off";
    EXPECT_TRUE(panel->GetComponent<eng::BoxCollider>()->enabled());
    car.EnemyCarHealthHandler(30.0f);
    EXPECT_EQ(mm->pointsScored, points + 500) << "damage after death reports nothing more";
    // The two runs bracket the five seconds: the car is still there at 4.9 and gone at 5.1.
    RunFor(4.9);
    EXPECT_TRUE(body);
    EXPECT_FALSE(laser->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(body) << "gone five seconds after its death";
}

TEST_F(EnemyCarTest, ACarWhoseReceiverDiedFirstReportsNothingMore) {
    EnemyCar& car = Car(60.0f);
    // The same car now has two components that can report its death. Once the receiver has
    // reported, the 500 damage sent to EnemyCar would be enough to kill it but must add no second
    // 500 points.
    auto& receiver = car.gameObject().AddComponent<DamageManager>();
    receiver.isEnemy = true;
    Tick();
    const int points = mm->pointsScored;
    receiver.Dead();
    EXPECT_EQ(mm->pointsScored, points + 500);
    car.EnemyCarHealthHandler(500.0f);
    EXPECT_EQ(mm->pointsScored, points + 500) << "one car, one kill";
}

TEST_F(EnemyCarTest, AWreckPartDropsOffAtOnceAndIsGoneAfterASecondAndAHalf) {
    eng::GameObject& car = eng::GameObject::Create("Car");
    car.transform().SetPosition({5, 0, 5});
    eng::GameObject& part = eng::GameObject::Create("Door", car.transform());
    part.transform().SetLocalPosition({1, 1, 0});
    // Switched off before the script is added, so that the drop starts with the SetActive(true)
    // below and not earlier.
    part.SetActive(false);
    part.AddComponent<CarDestructionScript>();
    eng::Ref<eng::GameObject> ref = part;
    part.SetActive(true);
    // No frame runs in between: the part leaves its parent within SetActive itself. Its world
    // position is kept, (5, 0, 5) plus (1, 1, 0).
    EXPECT_EQ(part.transform().parent(), nullptr);
    EXPECT_EQ(part.transform().position(), eng::Vec3(6, 1, 5)) << "where it was on the car";
    RunFor(1.45);
    EXPECT_TRUE(ref);
    RunFor(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(EnemyCarTest, ABusOrCarRamKillsEnemiesAndTrafficAndNothingElse) {
    struct Case {
        const char* what;
        bool bus, car;
        void (*role)(DamageManager&);
        int points;
    };
    // The points follow the target's role, 200 for traffic and 500 for an enemy. A null role means
    // the target gets no DamageManager, and the last row has a valid target but neither rammer
    // flag set.
    const Case cases[] = {
        {"bus into a traffic car", true, false, [](DamageManager& d) { d.isTrafficCar = true; }, 200},
        {"car into an enemy", false, true, [](DamageManager& d) { d.isEnemy = true; }, 500},
        {"bus into scenery", true, false, nullptr, 0},
        {"unset rammer into a traffic car", false, false, [](DamageManager& d) { d.isTrafficCar = true; }, 0},
    };
    for (const Case& c : cases) {
        const int points = mm->pointsScored;
        eng::GameObject& target = eng::GameObject::Create("Target");
        target.transform().SetPosition({100, 1.5f, 0});
        target.AddComponent<eng::BoxCollider>().SetSize({2, 2, 4});
        target.AddComponent<eng::Rigidbody>().SetKinematic(true);
        if (c.role) {
            auto& d = target.AddComponent<DamageManager>();
            d.HP = 300;
            c.role(d);
        }
        eng::GameObject& rammer = eng::GameObject::Create("Rammer");
        // The centres are 8 m apart and each box is 2 m long in x, which leaves a gap of 6 m. At
        // 12 m/s they touch after half a second, well inside the one-second run.
        rammer.transform().SetPosition({92, 1.5f, 0});
        rammer.AddComponent<eng::BoxCollider>().SetSize({2, 2, 4});
        auto& rb = rammer.AddComponent<eng::Rigidbody>();
        // Without gravity the rammer keeps its height and meets the target squarely.
        rb.SetUseGravity(false);
        rb.SetMass(4000.0f);
        auto& ram = rammer.AddComponent<DestroyEnemyOnCollision>();
        ram.isBus = c.bus;
        ram.isCar = c.car;
        rb.SetVelocity({12, 0, 0});
        RunFor(1.0);
        EXPECT_EQ(mm->pointsScored - points, c.points) << c.what;
        eng::DestroyImmediate(rammer);
        // A kill may already have removed the target, so it is looked up by name instead of
        // through the reference. It has to be gone before the next row creates another one.
        if (eng::GameObject* t = eng::GameObject::Find("Target")) eng::DestroyImmediate(*t);
    }
}

TEST_F(EnemyCarTest, AFlyerGoesPointFourMetresBackwardsEachFrameWhateverTheFrameRate) {
    // The step is per frame and not per second, so one second covers -24 m at 60 fps but -12 m at
    // 30. The tolerance is just over one step, which allows for one frame more or less.
    for (double fps : {60.0, 30.0}) {
        eng::GameObject& go = eng::GameObject::Create("Flyer");
        go.transform().SetEulerAngles({0, 90, 0});  // facing +x
        go.AddComponent<fly>();
        RunFor(1.0, 1.0 / fps);
        EXPECT_NEAR(go.transform().position().x, -0.4f * static_cast<float>(fps), 0.41f) << fps << " fps";
        eng::DestroyImmediate(go);
    }
}

TEST_F(EnemyCarTest, ADragonSpawnerLaunchesItsDragonOnItsPath) {
    eng::GameObject& go = eng::GameObject::Create("DragonSpawner");
    auto& path = go.AddComponent<waypoints::WaypointPath>();
    path.points = {{10, 80, 10}, {110, 90, 10}, {110, 80, 110}};
    auto& spawner = go.AddComponent<DragonSpawner>();
    // Tried before a template is set: the call returns null and does not fail.
    EXPECT_EQ(spawner.SpawnDragon(), nullptr) << "no template, no dragon";
    spawner.dragonTemplate = {"Dragon", []() -> eng::GameObject& {
                                  eng::GameObject& d = eng::GameObject::Create("Dragon");
                                  d.AddComponent<DeadDragon>();
                                  d.AddComponent<waypoints::SplineMover>();
                                  return d;
                              }};
    Tick();
    // A message gives no result back, so the dragon is found by name. No frame runs before the
    // checks, so it is still exactly on the first point.
    go.SendMessage("SpawnDragon");
    eng::GameObject* dragon = eng::GameObject::Find("Dragon");
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->transform().position(), path.points[0]);
    EXPECT_EQ(dragon->GetComponent<DeadDragon>()->dragonSpawner.get(), &spawner);
    EXPECT_EQ(dragon->GetComponent<waypoints::SplineMover>()->path(), &path);
    RunFor(3.0);
    // The first leg is about 100 m long, so 20 m in three seconds asks for less than 7 m/s, enough
    // to tell flying from standing still.
    EXPECT_GT(eng::Distance(dragon->transform().position(), path.points[0]), 20.0f) << "it flies the path";
}

}  // namespace
}  // namespace game::test
