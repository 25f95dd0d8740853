// The behaviours and motors: a wheeled droid's range with its margin, backing off a player who
// comes straight at it, patience before it gives up, a turret's arc, the way home and a patrol
// route's ends; the ground motor's drive and turn and its hold while spinning.
#include "DroidRig.h"
#include "engine/core/Time.h"
#include "game/enemies/droids/FreeMovementMotor.h"
#include "game/enemies/droids/PatrolRoute.h"
#include "game/enemies/droids/ReturnMoveController.h"
#include "game/enemies/droids/StaticAttackController.h"
#include "game/enemies/droids/StaticReturnController.h"
#include "game/enemies/droids/WheelerAttackMoveController.h"

namespace game::test {
namespace {

// Follows decisions from the brain through the controllers to the body. OnSpotted and OnLostTrack
// choose the attack or the return controller, the moving controllers write a wish into the motor's
// movementDirection and facingDirection, and the motor turns that wish into velocity and spin once
// the droid is powered up. Most tests join in partway along this path: the range test enables the
// attack controller itself, the motor test writes the wish by hand, and the patrol test needs no
// droid.
class DroidControllersTest : public DroidTest {};

TEST_F(DroidControllersTest, AWheeledDroidKeepsItsRangeWithAMarginAndBacksOffAPlayerComingStraightAtIt) {
    struct Case {
        const char* what;
        float distance;
        bool wasInRange;
        eng::Vec3 playerVelocity;
        bool inRange;
        eng::Vec3 wish;
    };
    // The first three rows pin down the margin: at 2.5 m the former state is kept, while 3.5 m
    // ends being in range and 1.5 m begins it. A single threshold would make the droid flicker
    // between stopping and driving. The last two rows show that backing off, at 0.6 of a full
    // wish, takes a player heading at the droid; a sideways 10 with only 1 towards it does not
    // count.
    const Case cases[] = {
        {"2.5 m, came from closer: holds and attacks", 2.5f, true, {0, 0, 0}, true, {0, 0, 0}},
        {"2.5 m, came from farther: keeps approaching", 2.5f, false, {0, 0, 0}, false, {0, 0, 1}},
        {"3.5 m, was in range: out again, approaches", 3.5f, true, {0, 0, 0}, false, {0, 0, 1}},
        {"1.5 m: in range", 1.5f, false, {0, 0, 0}, true, {0, 0, 0}},
        {"in range, player driving straight at it", 1.5f, true, {0, 0, -10}, true, {0, 0, -0.6f}},
        {"in range, player crossing", 1.5f, true, {10, 0, -1}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Droid d = MakeDroid<WheelerAttackMoveController>({0, 0, 0});
        auto& motor = d.root->AddComponent<FreeMovementMotor>();
        // Distances are measured from the eye, 0.8 m ahead of the root, so the 2.5 m rows put the
        // player at z = 3.3.
        eng::GameObject& player = MakeTarget({0, 0, 0.8f + c.distance});
        Tick();
        d.sight->SetPlayer(&player.transform());
        PowerUp(d);
        auto* attack = d.root->GetComponentInChildren<WheelerAttackMoveController>();
        attack->noticeTime = -10.0f;  // long noticed
        attack->inRange = c.wasInRange;
        attack->SetEnabled(true);
        player.GetComponent<eng::Rigidbody>()->SetVelocity(c.playerVelocity);
        // One direct call with no tick after it, so the result follows from the inRange value set
        // above and not from earlier frames.
        attack->Update();
        EXPECT_EQ(attack->inRange, c.inRange) << c.what;
        EXPECT_NEAR(glm::distance(motor.movementDirection, c.wish), 0.0f, 0.02f) << c.what;
        EXPECT_NEAR(motor.facingDirection.z, 1.0f, 1e-3f) << c.what;
        eng::DestroyImmediate(*d.root);
        eng::DestroyImmediate(player);
    }
}

TEST_F(DroidControllersTest, AWheeledDroidGivesUpOnlyAfterThreeSecondsWithoutSight) {
    Droid d = MakeDroid<WheelerAttackMoveController>({0, 0, 0});
    d.root->AddComponent<FreeMovementMotor>();
    eng::GameObject& player = MakeTarget({0, 0, 20});
    eng::GameObject& wall = eng::GameObject::Create("Wall");
    wall.transform().SetPosition({0, 0, 10});
    wall.AddComponent<eng::BoxCollider>().SetSize({6, 6, 1});
    Tick();
    d.sight->SetPlayer(&player.transform());
    PowerUp(d);
    d.root->GetComponentInChildren<WheelerAttackMoveController>()->noticeTime = -10.0f;
    d.ai->OnSpotted();
    RunFor(2.9);
    EXPECT_TRUE(d.ai->IsAttacking()) << "2.9 s hidden";
    // Two ticks of clear view must restart the wait. The droid is then hidden for 5.8 s in total
    // yet still attacks, and only the second stretch, 2.9 + 0.3 = 3.2 s, passes the limit of 3.
    wall.SetActive(false);
    Tick(2);
    wall.SetActive(true);
    RunFor(2.9);
    EXPECT_TRUE(d.ai->IsAttacking()) << "seen again in between: the wait started over";
    RunFor(0.3);
    EXPECT_TRUE(d.ai->IsReturning()) << "more than 3 s hidden";
}

TEST_F(DroidControllersTest, ATurretFollowsWithinItsArcOnlyAndTurnsBackWhenItGivesUp) {
    Droid d = MakeDroid<StaticAttackController, StaticReturnController>({0, 0, 0});
    eng::GameObject& head = eng::GameObject::Create("Head", d.root->transform());
    auto* attack = d.root->GetComponentInChildren<StaticAttackController>();
    auto* back = d.root->GetComponentInChildren<StaticReturnController>();
    attack->head = head.transform();
    // An arc of 90 degrees reaches 45 to either side, so the player at 45 degrees stands right on
    // its edge and the one at 135 far beyond it.
    attack->rotationAngle = 90.0f;
    attack->rotationSpeed = 3.0f;
    back->head = head.transform();
    eng::GameObject& player = MakeTarget({10, 0, 10});  // 45 degrees to the right
    Tick();
    d.sight->SetPlayer(&player.transform());
    d.ai->OnSpotted();
    PowerUp(d);
    RunFor(2.0);
    const float atEdge = head.transform().eulerAngles().y;
    EXPECT_LT(atEdge, 45.0f) << "follows up to the arc's edge";
    EXPECT_GT(atEdge, 30.0f);
    player.transform().SetPosition({10, 0, -10});  // 135 degrees: outside the arc
    Tick(3);
    EXPECT_NEAR(head.transform().eulerAngles().y, atEdge, 0.5f) << "stops at its limit";
    // The droid is already inactive two ticks later, and the head still gets three seconds to come
    // round.
    d.ai->OnLostTrack();
    Tick(2);
    EXPECT_FALSE(d.ai->IsActive()) << "giving up powers the turret down";
    RunFor(3.0);
    EXPECT_NEAR(eng::Angle(head.transform().localRotation(), eng::Quaternion::identity), 0.0f, 3.0f)
        << "the head turns back to where it looked";
}

TEST_F(DroidControllersTest, TheWayHomeSteersBackSlowsInTheLastMetreAndPowersDownThere) {
    Droid d = MakeDroid<CountingBehaviour, ReturnMoveController>({0, 0, 0}, false);
    d.body->SetUseGravity(false);
    d.body->SetDrag(5.0f);  // so it does not coast on once powered down
    auto& motor = d.root->AddComponent<FreeMovementMotor>();
    motor.walkingSnappyness = 10.0f;
    Tick();
    PowerUp(d);
    // Moved only after the first tick and the power-up, so home is still the origin where it was
    // built, and the wish has to point along -x.
    d.root->transform().SetPosition({8, 0, 0});
    d.ai->OnLostTrack();
    auto* home = d.root->GetComponentInChildren<ReturnMoveController>();
    Tick();
    EXPECT_NEAR(glm::length(motor.movementDirection), 1.0f, 1e-3f);
    EXPECT_LT(motor.movementDirection.x, 0.0f);
    RunFor(6.0);
    EXPECT_FALSE(home->enabled()) << "home: the behaviour ends";
    EXPECT_FALSE(d.ai->IsActive()) << "home: the droid powers down";
    EXPECT_LT(glm::length(d.root->transform().position()), 0.3f);
}

TEST_F(DroidControllersTest, APatrolRouteTurnsBackOrStartsOverAtItsEnds) {
    eng::GameObject& go = eng::GameObject::Create("Route");
    auto& route = go.AddComponent<PatrolRoute>();
    route.patrolPoints.resize(3);
    struct Case {
        bool pingPong;
        int from, direction;
        int next, directionAfter;
    };
    // Next returns the following index and may flip the direction passed to it. From 2 going up, a
    // loop gives 0 and keeps 1, while ping-pong gives 1 and flips to -1; from the middle nothing
    // flips.
    const Case cases[] = {
        {false, 0, 1, 1, 1}, {false, 2, 1, 0, 1}, {true, 2, 1, 1, -1}, {true, 0, -1, 1, 1}, {true, 1, -1, 0, -1},
    };
    for (const Case& c : cases) {
        route.pingPong = c.pingPong;
        int dir = c.direction;
        EXPECT_EQ(route.Next(c.from, dir), c.next) << c.pingPong << " from " << c.from;
        EXPECT_EQ(dir, c.directionAfter) << c.pingPong << " from " << c.from;
    }
}

TEST_F(DroidControllersTest, TheGroundMotorDrivesAndTurnsOnlyWhileReadyAndHoldsTheDriveWhileSpinning) {
    for (bool stopOnTurning : {false, true}) {
        Droid d = MakeDroid({0, 0, 0}, false);
        d.body->SetUseGravity(false);
        auto& motor = d.root->AddComponent<FreeMovementMotor>();
        motor.stopOnTurning = stopOnTurning;
        motor.walkingSnappyness = 2.0f;  // gains speed over seconds, so a held drive shows
        motor.movementDirection = {1, 0, 0};
        Tick(5);
        EXPECT_NEAR(glm::length(d.body->velocity()), 0.0f, 1e-3f) << "powered down: no drive";
        PowerUp(d);
        motor.facingDirection = {-1, 0, -0.2f};  // nearly half a turn away: a fast spin
        Tick(2);
        // Makes sure the spin is really fast; otherwise the drive check below would say nothing
        // about turning.
        EXPECT_GT(std::fabs(d.body->angularVelocity().y), 3.0f);
        const float before = d.body->velocity().x;
        Tick(3);
        // Holding means the speed neither grows nor drops over three ticks; without the flag it
        // must gain more than 0.1 in the same time.
        if (stopOnTurning) EXPECT_NEAR(d.body->velocity().x, before, 1e-3f) << "spinning: no drive";
        else EXPECT_GT(d.body->velocity().x, before + 0.1f);
        // Facing now agrees with the movement wish, so the spin dies down and both settings must
        // end at the same 5 m/s.
        motor.facingDirection = {1, 0, 0};
        RunFor(3.0);
        EXPECT_NEAR(d.body->velocity().x, 5.0f, 0.2f) << stopOnTurning << ": walking speed";
        EXPECT_NEAR(eng::Angle(d.root->transform().forward(), eng::Vec3(1, 0, 0)), 0.0f, 3.0f) << "faces its wish";
        eng::DestroyImmediate(*d.root);
    }
}

}  // namespace
}  // namespace game::test
