// Contact and trigger calls: once per begin and end, to both sides, routed to the collider's
// object and its body's object, and ended when a collider leaves the world.
#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

using ContactEvents = EngineTest;

// Builds small scenes, runs them for a set time and compares what the ContactLog components wrote
// down with the calls expected. Logs are in place before the first tick, so the first contact is
// heard. Several tests then move, hide or destroy something and count again. Comparing the whole
// list of calls checks order and repeats at once, while Count and CountPrefix pick out one kind of
// call where others may follow. The last tests cover ignored layer pairs and a collider whose body
// is destroyed.
TEST_F(ContactEvents, ABallLandingAndLiftedOffCallsEnterAndExitOnceOnBothSides) {
    GameObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& ball = DynamicBall("Ball", {0, 3, 0});
    auto& ballLog = ball.AddComponent<ContactLog>();

    // The ball's underside starts 2.5 m above the ground's top at y = 0 and lands after about 0.7
    // s, so most of the run is spent at rest. ContactLog leaves stay calls out of its list, so a
    // single entry on each side means that no bounce broke the contact.
    RunFor(2.0);
    EXPECT_EQ(ballLog.calls, std::vector<std::string>{"CollisionEnter:Ground"});
    EXPECT_EQ(groundLog.calls, std::vector<std::string>{"CollisionEnter:Ball"});
    // An assert, because GetContact(0) below needs at least one contact point.
    ASSERT_GT(ballLog.lastCollision.contactCount(), 0);
    EXPECT_GT(ballLog.lastCollision.GetContact(0).normal.y, 0.9f) << "normals point from the other side to us";
    EXPECT_EQ(ballLog.lastCollision.rigidbody, nullptr) << "the ground is static scenery";
    EXPECT_EQ(groundLog.lastCollision.rigidbody, ball.GetComponent<Rigidbody>());

    // From y = 30 the ball needs over two seconds to fall back, so three ticks can show the exit
    // but no second enter.
    ball.transform().SetPosition({0, 30, 0});
    Tick(3);
    EXPECT_EQ(ballLog.Count("CollisionExit:Ground"), 1);
    EXPECT_EQ(groundLog.Count("CollisionExit:Ball"), 1);
    EXPECT_EQ(ballLog.CountPrefix("CollisionEnter"), 1);
}

// Keeps a copy of the first collision and ignores later ones: a small bounce would otherwise
// replace the real impact with a much slower one before the test reads it.
struct FirstContact : Behaviour {
    bool seen = false;
    Collision first;
    void OnCollisionEnter(const Collision& c) override {
        if (!seen) first = c;
        seen = true;
    }
};

TEST_F(ContactEvents, LandingReportsTheImpactVelocityAndAnUpwardImpulse) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& ball = DynamicBall("Ball", {0, 5, 0});
    auto& contact = ball.AddComponent<FirstContact>();
    // Falling 4.5 m takes about 0.96 s, so the landing is well inside this run.
    RunFor(1.5);
    ASSERT_TRUE(contact.seen);
    // Dropped from 4.5 m the ball meets the ground at about sqrt(2 g h) = 9.4 m/s.
    EXPECT_NEAR(contact.first.relativeVelocity.y, 9.4f, 0.6f) << "the ground rushes up at the falling ball";
    EXPECT_GT(contact.first.impulse.y, 0.0f) << "the ground pushes the ball up";
}

// None stands for an object with no Rigidbody at all, which is not the same as a kinematic body.
enum class BodyType { None, Kinematic, Dynamic };

struct TriggerCase {
    const char* name;
    bool moveTriggerKinematically;  // else a dynamic box falls through a static trigger
};

class TriggerPass : public EngineTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerPass, EnterAndExitOnceEachOnBothSides) {
    GameObject* zone = nullptr;
    GameObject* visitor = nullptr;
    // The crate is plain scenery in this case, so the zone has to bring the body that makes the
    // pair count. Without the kinematic Rigidbody neither side would have one.
    if (GetParam().moveTriggerKinematically) {
        visitor = &StaticBox("Crate", {0, 0, 0}, {1, 1, 1});
        zone = &StaticBox("Zone", {-5, 0, 0}, {1, 1, 1}, true);
        zone->AddComponent<Rigidbody>().SetKinematic(true);
    } else {
        // The zone spans y = 4.5 to 5.5 and the crate's underside starts at 8.5. Nothing lies
        // below, so the crate passes through once and cannot come back.
        zone = &StaticBox("Zone", {0, 5, 0}, {4, 1, 4}, true);
        visitor = &DynamicBox("Crate", {0, 9, 0});
    }
    auto& zoneLog = zone->AddComponent<ContactLog>();
    auto& visitorLog = visitor->AddComponent<ContactLog>();

    // The sweeping zone travels from x = -5 to x = 10. Two unit boxes overlap while their centres
    // are less than 1 apart, so it enters after about 40 frames and leaves after about 60. A step
    // of 0.1 is too small to jump over the crate.
    for (int frame = 0; frame < 150; ++frame) {
        if (GetParam().moveTriggerKinematically) zone->transform().Translate({0.1f, 0, 0}, Space::World);
        Tick(1);
    }
    // Whole lists are compared, so a repeated enter, a missing exit or a swapped order fails on
    // either side.
    EXPECT_EQ(zoneLog.calls, (std::vector<std::string>{"TriggerEnter:Crate", "TriggerExit:Crate"}));
    EXPECT_EQ(visitorLog.calls, (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerPass,
                         ::testing::Values(TriggerCase{"BodyFallsThrough", false}, TriggerCase{"KinematicZoneSweeps", true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What sits inside a static trigger from the start: a trigger speaks only when one side has a body.
struct OverlapCase {
    const char* name;
    BodyType visitor;
    std::vector<std::string> heard;
};

class TriggerBodyRule : public EngineTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(TriggerBodyRule, AStaticTriggerHearsOnlyWhatHasABody) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& log = zone.AddComponent<ContactLog>();
    GameObject& inside = StaticBox("Inside", {0, 0, 0}, {1, 1, 1});
    // For BodyType::None the branch is skipped and both objects stay bodiless, which is the case
    // where nothing may be heard.
    if (GetParam().visitor != BodyType::None) {
        auto& body = inside.AddComponent<Rigidbody>();
        // Without gravity the dynamic body stays in the middle of the zone, so no exit can join
        // the expected enter.
        body.SetUseGravity(false);
        body.SetKinematic(GetParam().visitor == BodyType::Kinematic);
    }
    Tick(5);
    EXPECT_EQ(log.calls, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Table, TriggerBodyRule,
                         ::testing::Values(OverlapCase{"SceneryIsNotHeard", BodyType::None, {}},
                                           OverlapCase{"AKinematicBodyIsHeard", BodyType::Kinematic, {"TriggerEnter:Inside"}},
                                           OverlapCase{"ADynamicBodyIsHeard", BodyType::Dynamic, {"TriggerEnter:Inside"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEvents, HidingOrDestroyingAColliderInsideATriggerEndsItsOverlap) {
    GameObject& zone = StaticBox("Zone", {0, 0, 0}, {6, 6, 6}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // The two unit boxes sit at x = -1 and x = 1, leaving a gap of 1 between them, and both lie
    // well inside the zone, which reaches 3 each way.
    GameObject& hidden = DynamicBox("Hidden", {-1, 0, 0});
    GameObject& doomed = DynamicBox("Doomed", {1, 0, 0});
    for (GameObject* g : {&hidden, &doomed}) g->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto& hiddenLog = hidden.AddComponent<ContactLog>();
    Tick(2);
    ASSERT_EQ(zoneLog.CountPrefix("TriggerEnter"), 2);

    hidden.SetActive(false);
    // Checked with no tick in between: hiding must send the exit from within SetActive. The
    // destroyed box below is given one tick first.
    EXPECT_EQ(zoneLog.Count("TriggerExit:Hidden"), 1) << "the exit comes at once";
    Destroy(doomed);
    Tick(1);
    EXPECT_EQ(zoneLog.Count("TriggerExit:Doomed"), 1);
    // Further ticks would reveal an exit sent again by a later physics step. The total stays at
    // two, one for each box.
    Tick(3);
    EXPECT_EQ(zoneLog.CountPrefix("TriggerExit"), 2) << "no second exit later";
    EXPECT_EQ(hiddenLog.CountPrefix("TriggerExit"), 0) << "a hidden object hears nothing";

    // The count below is a total: one enter from the start of the test and one from this return.
    hidden.SetActive(true);
    Tick(2);
    EXPECT_EQ(zoneLog.Count("TriggerEnter:Hidden"), 2) << "shown again inside, it enters again";
}

TEST_F(ContactEvents, CallsReachTheColliderObjectAndItsBodyObject) {
    // A car: the body on the root, the collider on a child, a trigger zone on the road.
    GameObject& car = GameObject::Create("Car");
    car.transform().SetPosition({0, 5, 0});
    auto& carBody = car.AddComponent<Rigidbody>();
    auto& carLog = car.AddComponent<ContactLog>();
    // The shell has a collider but no Rigidbody of its own, so its collider must find the body on
    // the parent.
    GameObject& shell = GameObject::Create("Shell", car.transform());
    shell.AddComponent<BoxCollider>();
    auto& shellLog = shell.AddComponent<ContactLog>();
    GameObject& zone = StaticBox("Zone", {0, 2, 0}, {4, 1, 4}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();

    RunFor(1.5);
    // The car also falls out of the zone during the run, so the test counts the enter alone
    // instead of comparing whole lists.
    EXPECT_EQ(carLog.Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(shellLog.Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(zoneLog.Count("TriggerEnter:Shell"), 1) << "the other side is the collider itself";
    EXPECT_EQ(zoneLog.lastTriggerBody, &carBody) << "which leads back to the car's body";
    EXPECT_EQ(shell.GetComponent<BoxCollider>()->attachedRigidbody(), &carBody);
}

TEST_F(ContactEvents, ACallbackMayDestroyAndMoveObjectsSafely) {
    struct Smash : Behaviour {
        // Destroys the other object, moves it and creates a new one, all from inside the contact
        // call, so the code that delivers contacts must cope with a scene that changes under it.
        void OnCollisionEnter(const Collision& c) override {
            Destroy(*c.gameObject);
            c.transform->SetPosition({0, -50, 0});
            GameObject::Create("Debris").transform().SetPosition({0, 60, 0});
        }
    };
    GameObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    // The rocks stand 2 apart and start at the same height, so they land together and several
    // contact calls fall due at about the same time.
    for (int i = 0; i < 5; ++i) DynamicBox("Rock" + std::to_string(i), {static_cast<float>(i) * 2.0f, 2, 0});
    ground.AddComponent<Smash>();
    RunFor(2.0);
    EXPECT_EQ(GameObject::Find("Rock0"), nullptr);
    EXPECT_EQ(GameObject::Find("Rock4"), nullptr);
    EXPECT_FALSE(HasErrorLog());
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

using LayerMatrix = EngineTest;

TEST_F(LayerMatrix, IgnoredLayerPairsPassThroughEachOtherAndSayNothing) {
    GameObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    // Ground and ghost get the ignored pair of layers. The rock keeps its default layer and shows
    // that the ground still stops other things.
    ground.layer = 9;
    GameObject& ghost = DynamicBall("Ghost", {0, 2, 0});
    ghost.layer = 10;
    GameObject& rock = DynamicBall("Rock", {3, 2, 0});
    auto& log = ground.AddComponent<ContactLog>();
    Physics::IgnoreLayerCollision(9, 10);
    // Set as (9, 10) but read as (10, 9): the order of the two layers must not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    RunFor(2.0);
    EXPECT_LT(ghost.transform().position().y, -5.0f) << "fell through";
    EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(log.calls, std::vector<std::string>{"CollisionEnter:Rock"});
}

TEST_F(LayerMatrix, CollidersOfADestroyedBodyStayAsScenery) {
    GameObject& wreck = GameObject::Create("Wreck");
    wreck.transform().SetPosition({0, 5, 0});
    auto& body = wreck.AddComponent<Rigidbody>();
    // Kinematic, so the wreck hangs at y = 5 with nothing beneath it.
    body.SetKinematic(true);
    auto& shell = wreck.AddComponent<BoxCollider>();
    Tick(1);
    ASSERT_EQ(shell.attachedRigidbody(), &body);
    // Destroys the component and not the object, so the collider lives on and must let go of the
    // body it was attached to.
    Destroy(body);
    Tick(2);
    EXPECT_EQ(shell.attachedRigidbody(), nullptr);
    RaycastHit hit;
    // The ray shows that the collider is still in the physics world, now reported without a body.
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider, &shell);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

}  // namespace
}  // namespace eng::test
