// The ranged enemy brain: where it stops to shoot, what it chases after a form switch, and that
// its hand guns' rounds reach the player's damage receiver.
#include "RobotEnemyAIFixture.h"

#include "engine/physics/SphereCollider.h"
#include "packages/weapons/Bullet.h"
#include "packages/weapons/WeaponController.h"

namespace game::test {
namespace {

using RobotEnemyAITest = EnemyRobotTest;

// The range test is strict: 19.9 shoots and 20.0 still runs. Shooting goes together with a
// kinematic body and a stopped agent, running with the reverse, and both brains must agree on all
// four.
TEST_F(RobotEnemyAITest, BothBrainsShootJustInsideTwentyAndRunAtExactlyTwenty) {
    struct Case {
        float distance;
        bool shoots;
    };
    for (const Case c : {Case{19.9f, true}, Case{20.0f, false}, Case{5.0f, true}, Case{35.0f, false}}) {
        const eng::Vec3 at = mm->Robot->transform().position() + eng::Vec3{0, 0, c.distance};
        RobotEnemyAI& ranged = MakeEnemy<RobotEnemyAI>(at + eng::Vec3{0.0f, 0.0f, 0.0f});
        RobotEnemyAICustom& custom = MakeEnemy<RobotEnemyAICustom>(at);
        Tick(2);
        for (eng::Behaviour* brain : {static_cast<eng::Behaviour*>(&ranged), static_cast<eng::Behaviour*>(&custom)}) {
            EXPECT_EQ(Anim(*brain).GetBool("shoot"), c.shoots) << c.distance;
            EXPECT_EQ(Anim(*brain).GetBool("run"), !c.shoots) << c.distance;
            EXPECT_EQ(Kinematic(*brain), c.shoots) << c.distance;
            EXPECT_EQ(brain->GetComponent<eng::NavMeshAgent>()->isStopped, c.shoots) << c.distance;
        }
        // Each row spawns its pair anew, so the old pair is removed at once and cannot crowd the
        // next.
        eng::DestroyImmediate(ranged.gameObject());
        eng::DestroyImmediate(custom.gameObject());
    }
}

// The body is 10 units away sideways and 8 up, about 12.8 in all and so within range. Facing it
// fully would give a forward of roughly (-0.78, 0.62, 0); keeping only the heading gives (-1, 0,
// 0), so the robot does not tip over.
TEST_F(RobotEnemyAITest, InRangeItTurnsOnlyItsHeadingTowardsABodyAbove) {
    RobotEnemyAI& enemy = MakeEnemy<RobotEnemyAI>({10, 0, 0});
    mm->Robot->transform().SetPosition({0, 8, 0});
    Tick(2);
    EXPECT_NEAR(enemy.transform().forward().x, -1.0f, 1e-3f);
    EXPECT_NEAR(enemy.transform().forward().y, 0.0f, 1e-3f);
}

// Both start 60 units out on opposite sides, so they are chasing rather than shooting and their
// agents have a destination to compare. The second brain keeps the robot as its target even though
// that object is now inactive.
TEST_F(RobotEnemyAITest, AfterTheSwitchToTheCarTheFirstBrainChasesTheCarAndTheSecondTheRobot) {
    RobotEnemyAI& ranged = MakeEnemy<RobotEnemyAI>({0, 0, 60});
    RobotEnemyAICustom& custom = MakeEnemy<RobotEnemyAICustom>({0, 0, -60});
    Tick(2);
    ASSERT_EQ(ranged.player.get(), mm->Robot.get());
    ASSERT_EQ(custom.player.get(), mm->Robot.get());

    mm->CarTwo->transform().SetPosition({30, 0, 0});
    mm->CarTwo->SetActive(true);
    mm->Robot->SetActive(false);
    // The state is changed last, after the car is active and the robot is off, so the next frame
    // sees a finished switch.
    th->currentState = playerstate::car;
    Tick(2);  // noticed in the first frame, steered to in the next
    EXPECT_EQ(ranged.player.get(), mm->CarTwo.get());
    EXPECT_EQ(ranged.agent->destination(), mm->CarTwo->transform().position());
    EXPECT_EQ(custom.player.get(), mm->Robot.get());
    EXPECT_EQ(custom.agent->destination(), mm->Robot->transform().position());
}

TEST_F(RobotEnemyAITest, AFormWithoutABodyIdlesTheBrainUntilTheRobotIsBack) {
    RobotEnemyAI& enemy = MakeEnemy<RobotEnemyAI>({0, 0, 50});
    Tick(2);
    // With the helicopter reference emptied, the heli state has no body to offer, and the brain
    // must let go of its old target rather than keep chasing the hidden robot.
    th->heliCopter.reset();
    mm->Robot->SetActive(false);
    th->currentState = playerstate::heli;
    RunFor(1.5);
    EXPECT_FALSE(enemy.player);

    // The robot returns 10 units from the enemy, well inside 20, so "shoot" can only come on if
    // the range check picks up again after the idle spell.
    mm->Robot->transform().SetPosition({0, 0, 40});
    mm->Robot->SetActive(true);
    th->currentState = playerstate::robot;
    RunFor(1.2);
    EXPECT_EQ(enemy.player.get(), mm->Robot.get());
    EXPECT_TRUE(Anim(enemy).GetBool("shoot")) << "its range checks run again";
}

// This follows the whole path of a shot: brain, weapon controller, bullet, collider, receiver, and
// finally the shared player health. Two rounds of 15 must cost exactly 30, and the receiver's own
// HP must match the manager's value.
TEST_F(RobotEnemyAITest, HandGunRoundsReachThePlayersDamageReceiver) {
    eng::GameObject& body = *mm->Robot;
    body.tag = "Player";
    body.AddComponent<eng::SphereCollider>().SetRadius(1.0f);
    auto& receiver = body.AddComponent<DamageManager>();
    receiver.isPlayer = true;
    const int before = mm->MaxHealthVal;

    RobotEnemyAI& enemy = MakeEnemy<RobotEnemyAI>({0, 0, 10});
    for (const char* side : {"LeftGun", "RightGun"}) {
        eng::GameObject& gun = eng::GameObject::Create(side, enemy.transform());
        // The guns are children set 2 units ahead, so they turn with the robot and their rounds
        // start in front of it.
        gun.transform().SetLocalPosition({0, 0, 2});  // the brain has turned the robot to face the player
        auto& controller = gun.AddComponent<weapons::WeaponController>();
        weapons::Weapon w;
        w.damage = 15;
        // A prefab here is a name and a factory, so each shot builds a new round. Weapon and round
        // both carry 15, which keeps the expected total clear.
        w.bullet = {"Round", []() -> eng::GameObject& {
                        eng::GameObject& round = eng::GameObject::Create("Round");
                        round.AddComponent<weapons::Bullet>().damage = 15;
                        return round;
                    }};
        controller.weapons.push_back(w);
        enemy.handGuns.push_back(gun);
    }
    Tick(2);
    enemy.ShootHandGunLeft();
    enemy.ShootHandGunRight();
    // The rounds travel as objects, so they need time to cross the gap before the health is read.
    RunFor(0.5);
    EXPECT_EQ(mm->MaxHealthVal, before - 30);
    EXPECT_EQ(receiver.HP, mm->MaxHealthVal);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A brain on guard stands still, neither running nor shooting, until the player comes inside
// its engage distance or the level sends it in; once engaged it chases whatever the distance,
// and a stand-down with keep-away puts it back on guard even face to face.
TEST_F(EnemyRobotTest, BothBrainsStandGuardUntilThePlayerComesNearOrTheyAreSentIn) {
    // The rows at 39 and 41 bracket the engage distance of 40. The two brains stand on opposite
    // sides of the player at equal distance, so they share one expectation without getting in each
    // other's way.
    const eng::Vec3 player = mm->Robot->transform().position();
    struct Case {
        float distance;
        bool engages;
    };
    for (const Case c : {Case{50.0f, false}, Case{39.0f, true}, Case{41.0f, false}}) {
        RobotEnemyAI& ranged = MakeEnemy<RobotEnemyAI>(player + eng::Vec3{0, 0, c.distance});
        RobotEnemyAICustom& custom = MakeEnemy<RobotEnemyAICustom>(player + eng::Vec3{0, 0, -c.distance});
        // The distance is set before the first tick, so the brain never runs a check with its
        // default value.
        ranged.engagement.engageDistance = 40.0f;
        custom.engagement.engageDistance = 40.0f;
        const std::pair<eng::Behaviour*, EnemyTargeting::Engagement*> brains[] = {{&ranged, &ranged.engagement},
                                                                                  {&custom, &custom.engagement}};
        RunFor(2.5);
        for (auto [brain, engagement] : brains) {
            EXPECT_EQ(engagement->engaged, c.engages) << c.distance;
            EXPECT_EQ(Anim(*brain).GetBool("run"), c.engages) << c.distance << ": on guard it stands";
            EXPECT_FALSE(Anim(*brain).GetBool("shoot")) << c.distance;
            EXPECT_EQ(brain->GetComponent<eng::NavMeshAgent>()->isStopped, !c.engages) << c.distance;
        }
        // Sent in: both chase, whatever the distance.
        EnemyTargeting::EngageAllUnder(ranged.transform());
        EnemyTargeting::EngageAllUnder(custom.transform());
        // From 39 units the robot has been chasing for 2.5 + 1.2 = 3.7 seconds by now. It must not
        // have covered the 19 units down to shooting range, or "run" would be off again.
        RunFor(1.2);
        for (auto [brain, engagement] : brains) {
            EXPECT_TRUE(engagement->engaged) << c.distance;
            EXPECT_TRUE(Anim(*brain).GetBool("run")) << c.distance << ": sent in, it chases";
        }
        // Stood down and kept away: on guard again, even inside the engage distance.
        EnemyTargeting::StandDownAllUnder(ranged.transform(), true);
        EnemyTargeting::StandDownAllUnder(custom.transform(), true);
        RunFor(2.2);
        for (auto [brain, engagement] : brains) {
            EXPECT_FALSE(engagement->engaged) << c.distance;
            EXPECT_FALSE(Anim(*brain).GetBool("run")) << c.distance << ": stood down";
            EXPECT_TRUE(brain->GetComponent<eng::NavMeshAgent>()->isStopped) << c.distance;
        }
        eng::DestroyImmediate(ranged.gameObject());
        eng::DestroyImmediate(custom.gameObject());
    }
}

}  // namespace
}  // namespace game::test
