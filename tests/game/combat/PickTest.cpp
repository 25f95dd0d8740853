// The grab volumes: each takes only its own kind, holds it frozen at the hand, and on release
// throws it along the robot's facing; a thrown car strikes the enemy it flies into.
#include "PowersFixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/combat/Effects.h"
#include "game/combat/Pick.h"
#include "game/combat/ThrowImpact.h"
#include "game/enemies/TranslateTowardsRobot.h"

namespace game::test {
namespace {

class PickTest : public PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        powers->CarParent = Volume("CarParent", Pick::kVehicle, 2.0f);
        powers->RoboParent = Volume("RoboParent", Pick::kEnemy, -2.0f);
        mm->pointsToScore.assign(12, 1000000);
        Tick();
    }
    /// A grab volume on the robot: held things ride 3 m up and `side` across, the box reaches
    /// 4 m out in front.
    Pick& Volume(const char* name, int target, float side) {
        eng::GameObject& hand = MakeObject(name, &mm->Robot->transform());
        hand.transform().SetLocalPosition({side, 3, 0});
        eng::GameObject& pose = MakeObject("pos", &hand.transform());
        auto& box = hand.AddComponent<eng::BoxCollider>();
        box.SetSize({4, 4, 4});
        box.SetCenter({-side, -2, 4});
        auto& pick = hand.AddComponent<Pick>();
        pick.pick = box;
        pick.TargetItem = target;
        pick.pos = pose.transform();
        return pick;
    }
    /// A floating body with a box collider, a damage receiver and a dormant impact effect.
    static eng::GameObject& Thing(const char* name, const char* tag, const eng::Vec3& at, bool enemy) {
        eng::GameObject& go = eng::GameObject::Create(name);
        go.tag = tag;
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.SetSize({1.5f, 1.5f, 3.0f});
        go.AddComponent<eng::Rigidbody>().SetUseGravity(false);
        auto& receiver = go.AddComponent<DamageManager>();
        receiver.isEnemy = enemy;
        receiver.isTrafficCar = !enemy;
        receiver.HP = 100;
        auto& fx = go.AddComponent<Effects>();
        fx.col = box;
        fx.isHumanoid = true;
        return go;
    }
};

TEST_F(PickTest, EachVolumeTakesOnlyItsKindHoldsItAtTheHandAndThrowsItForward) {
    eng::GameObject& car = Thing("Car", "Vehicle", {0.5f, 1, 4}, false);
    eng::GameObject& enemy = Thing("Enemy", "Enemy", {-0.5f, 1, 4}, true);
    Tick(3);
    EXPECT_FALSE(powers->CarParent->enabled()) << "closed until the grab event";
    EXPECT_EQ(car.transform().parent(), nullptr) << "a closed hand takes nothing";

    powers->___Pick(1);
    RunFor(0.1);
    EXPECT_EQ(car.transform().parent(), &powers->CarParent->transform()) << "the vehicle volume took the car";
    EXPECT_EQ(enemy.transform().parent(), &powers->RoboParent->transform()) << "the enemy volume took the enemy";
    EXPECT_EQ(powers->CarParent->Item, Pick::kVehicle);
    EXPECT_EQ(powers->RoboParent->Item, Pick::kEnemy);
    for (eng::GameObject* held : {&car, &enemy}) {
        SCOPED_TRACE(held->name);
        EXPECT_TRUE(held->GetComponent<eng::Rigidbody>()->isKinematic());
        EXPECT_FALSE(held->GetComponent<eng::Collider>()->enabled());
        EXPECT_NE(held->GetComponent<TranslateTowardsRobot>(), nullptr);
    }
    mm->Robot->transform().SetPosition({10, 0, 0});
    RunFor(0.1);
    EXPECT_NEAR(eng::Distance(car.transform().position(), powers->CarParent->transform().position()), 0.0f, 1e-3f)
        << "the held car follows the hand";

    // A second car walking into a full hand is left alone.
    eng::GameObject& other = Thing("OtherCar", "Vehicle", mm->Robot->transform().position() + eng::Vec3{0, 1, 4}, false);
    RunFor(0.1);
    EXPECT_EQ(other.transform().parent(), nullptr);
    eng::Destroy(other);  // out of the throw's way

    const eng::Vec3 from = car.transform().position();
    powers->___Pick(0);
    EXPECT_EQ(car.transform().parent(), nullptr);
    EXPECT_EQ(powers->CarParent->Item, 0);
    EXPECT_FALSE(powers->CarParent->pick->enabled());
    RunFor(0.1);
    const eng::Vec3 flown = car.transform().position() - from;
    EXPECT_GT(glm::dot(flown, mm->Robot->transform().forward()), 5.0f) << "thrown along the robot's facing";
    eng::Ref<eng::GameObject> thrown = car;
    RunFor(2.5);
    EXPECT_FALSE(thrown) << "the throw finishes what it threw";
}

TEST_F(PickTest, ARobotDestroyedHoldingACarTakesItAlongInsteadOfThrowingIt) {
    // The level unloads (Home, Restart) with a car in the hand: the car goes with the robot.
    eng::Ref<eng::GameObject> car = Thing("Car", "Vehicle", {0.5f, 1, 4}, false);
    Tick(3);
    powers->___Pick(1);
    RunFor(0.1);
    ASSERT_EQ(car->transform().parent(), &powers->CarParent->transform());
    eng::Destroy(*mm->Robot);
    Tick();
    EXPECT_FALSE(car) << "the held car went with the robot";
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(PickTest, AThrownCarStrikesTheEnemyItFliesInto) {
    eng::GameObject& car = Thing("Car", "Vehicle", {0, 1, 4}, false);
    eng::GameObject& enemy = Thing("Enemy", "Enemy", {2, 3, 25}, true);
    enemy.GetComponent<eng::Rigidbody>()->SetKinematic(true);
    eng::Ref<eng::GameObject> target = enemy;
    Tick(3);
    powers->___Pick(1);
    RunFor(0.1);
    ASSERT_EQ(car.transform().parent(), &powers->CarParent->transform());
    const int points = mm->pointsScored;
    powers->___Pick(0);
    RunFor(0.5);
    EXPECT_FALSE(target) << "the car's blow killed the enemy";
    EXPECT_GE(mm->pointsScored, points + 500);
    ASSERT_NE(car.GetComponent<ThrowImpact>(), nullptr);
}

}  // namespace
}  // namespace game::test
