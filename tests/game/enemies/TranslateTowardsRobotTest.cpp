// The pull, lift and kick receiver the powers attach to enemies and traffic cars.
#include "game/enemies/TranslateTowardsRobot.h"

#include "RobotEnemyAIFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Effects.h"

namespace game::test {
namespace {

using TranslateTowardsRobotTest = EnemyRobotTest;

// Exercises the pull, the kick and the delayed death of one component through its public flags,
// its ApplyKick message and direct calls. A pull needs its target and a flag set before frames
// run; the frames then move the owner. A kick turns the owner back into a free body and schedules
// Dead, which goes through the owner's DamageManager and so reaches the score. The tests therefore
// check position, rigidbody state and points rather than internals.
eng::GameObject& Target(const eng::Vec3& at) {
    eng::GameObject& go = eng::GameObject::Create("MagnetPos");
    go.transform().SetPosition(at);
    return go;
}

TEST_F(TranslateTowardsRobotTest, AStraightPullStopsWithinOneUnitAndASmoothPullNeverStops) {
    eng::GameObject& magnet = Target({0, 0, 0});
    RobotEnemyAICustom& straight = MakeEnemy<RobotEnemyAICustom>({0, 0, 10});
    auto& pull = straight.gameObject().AddComponent<TranslateTowardsRobot>();
    pull.TargetPos = magnet.transform();
    pull.Istranslate = true;
    eng::GameObject& car = eng::GameObject::Create("TrafficCar");
    car.transform().SetPosition({10, 0, 0});
    car.AddComponent<eng::Rigidbody>();
    auto& lift = car.AddComponent<TranslateTowardsRobot>();
    lift.TargetPos = magnet.transform();
    lift.IstranslateUp = true;

    RunFor(0.3);
    EXPECT_TRUE(car.GetComponent<eng::Rigidbody>()->isKinematic()) << "pulled bodies are kinematic";
    // The tolerance is a little over one frame of travel (20 / 60 = 0.33), so starting a frame
    // late still passes.
    EXPECT_NEAR(straight.transform().position().z, 10.0f - 20.0f * 0.3f, 0.4f) << "20 units per second";
    RunFor(1.0);
    const float d = eng::Distance(straight.transform().position(), magnet.transform().position());
    EXPECT_TRUE(pull.stop);
    EXPECT_LE(d, 1.0f);
    // The last step starts more than 1 unit away and covers at most 0.33, so the pull cannot end
    // closer than about 0.67.
    EXPECT_GT(d, 1.0f - 20.0f / 60.0f);
    RunFor(5.0);
    EXPECT_LT(eng::Distance(car.transform().position(), magnet.transform().position()), 0.01f);
    EXPECT_FALSE(lift.stop) << "an ease-in pull only ends on the exact point";
}

// For a 500 mass, an enemy gets 30 / 500 = 0.06 units per second, while other tags have the push
// scaled by mass and reach 1.0 whatever they weigh.
TEST_F(TranslateTowardsRobotTest, AKickPushesEnemiesThirtyTimesAndOthersByTheirMass) {
    eng::Physics::SetGravity({0, 0, 0});
    struct Case {
        const char* tag;
        float expectedSpeed;
    };
    for (const Case c : {Case{"Enemy", 30.0f / 500.0f}, Case{"AIVehicle", 1.0f}}) {
        eng::GameObject& go = eng::GameObject::Create(c.tag);
        go.tag = c.tag;
        go.AddComponent<eng::SphereCollider>();
        auto& body = go.AddComponent<eng::Rigidbody>();
        body.SetMass(500.0f);
        body.SetConstraints(eng::kFreezeAll);
        auto& kick = go.AddComponent<TranslateTowardsRobot>();
        Tick();  // started: kinematic
        ASSERT_TRUE(body.isKinematic());
        go.SendMessage("ApplyKick", eng::Vec3{1, 0, 0});
        Tick();
        EXPECT_FALSE(body.isKinematic()) << c.tag;
        EXPECT_EQ(body.constraints(), eng::kFreeAll) << c.tag;
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, c.expectedSpeed * 0.02f) << c.tag;
        EXPECT_TRUE(kick.IsInvoking("Dead")) << c.tag;
        // Removed at once, so its pending Dead never fires and the next case's sphere does not
        // overlap this one.
        eng::DestroyImmediate(go);
    }
}

TEST_F(TranslateTowardsRobotTest, AKickedEnemyLeavesItsBrainsAndDiesTwoSecondsLater) {
    RobotEnemyAI& enemy = MakeEnemy<RobotEnemyAI>({0, 0, 40});
    auto& custom = enemy.gameObject().AddComponent<RobotEnemyAICustom>();
    eng::GameObject& part = eng::GameObject::Create("Part", enemy.transform());
    auto& fx = part.AddComponent<Effects>();
    auto& receiver = *enemy.GetComponent<DamageManager>();
    receiver.HP = 100;
    Tick(2);
    ASSERT_FALSE(fx.enabled()) << "dormant until flung";
    auto& kick = enemy.gameObject().AddComponent<TranslateTowardsRobot>();
    kick.ApplyKick({0, 0, 1});  // before its Start: the flight is not frozen afterwards
    Tick();
    EXPECT_FALSE(Kinematic(enemy));
    EXPECT_FALSE(enemy.enabled());
    EXPECT_FALSE(custom.enabled());
    EXPECT_FALSE(enemy.agent->enabled());
    EXPECT_TRUE(fx.enabled());
    const int before = mm->pointsScored;
    // The Ref turns false once the object is destroyed, whereas the plain reference must not be
    // touched after that. The checks fall at about 1.92 s and 2.12 s, on either side of the
    // two-second delay.
    eng::Ref<eng::GameObject> body = enemy.gameObject();
    RunFor(1.9);
    EXPECT_TRUE(body);
    RunFor(0.2);
    EXPECT_FALSE(body);
    EXPECT_EQ(mm->pointsScored, before + 500) << "one kill, though Dead hits the receiver twice";
}

TEST_F(TranslateTowardsRobotTest, DeadSparesPlayerBodies) {
    eng::GameObject& go = eng::GameObject::Create("PlayerBody");
    auto& receiver = go.AddComponent<DamageManager>();
    receiver.isPlayer = true;
    receiver.HP = 300;
    mm->MaxHealthVal = 300;
    go.AddComponent<TranslateTowardsRobot>().Dead();
    EXPECT_EQ(receiver.HP, 300);
    EXPECT_FALSE(receiver.isDead);
}

}  // namespace
}  // namespace game::test
