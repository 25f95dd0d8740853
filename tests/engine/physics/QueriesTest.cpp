// Ray casts, sphere casts, overlaps and box sweeps: layer masks, trigger rules, one hit per collider, and
// sweeps that start inside something.
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

#include <algorithm>

namespace eng::test {
namespace {

// Checks the physics queries against small scenes whose distances can be worked out by hand. The
// Lane tests share a row of boxes along +z, while the Queries tests build their own bodies.
// Results are mostly compared as object names: this overload keeps the order of the hits, so
// nearest-first order is tested too, while the collider overload sorts. Many tests query straight
// after creating objects, without a Tick, and so rely on queries seeing new colliders before any
// step has run.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.collider->gameObject().name);
    return out;
}

// Sorting lets the expected lists be written alphabetically, whatever order an overlap returns; a
// test that cares about that order must compare the collider pointers instead.
std::vector<std::string> Names(std::vector<Collider*> cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name);
    std::sort(out.begin(), out.end());
    return out;
}

/// Along +z from the origin: a trigger at 3, then walls at 5 (layer 0), 10 (layer 2, "Ignore
/// Raycast") and 15 (layer 8).
class Lane : public EngineTest {
protected:
    // Each box is 0.5 deep, so the near faces lie at z = 2.75, 4.75, 9.75 and 14.75; the distances
    // in the Lane tests follow from these. Moving a box means reworking them.
    void SetUp() override {
        EngineTest::SetUp();
        StaticBox("Trigger", {0, 0, 3}, {2, 2, 0.5f}, true);
        StaticBox("Wall0", {0, 0, 5}, {2, 2, 0.5f});
        StaticBox("Wall2", {0, 0, 10}, {2, 2, 0.5f}).layer = 2;
        StaticBox("Wall8", {0, 0, 15}, {2, 2, 0.5f}).layer = 8;
    }
};

struct MaskCase {
    const char* name;
    // Bit n admits layer n, so 1u << 8 sees Wall8 alone.
    uint32_t mask;
    std::vector<std::string> hits;
};

class LaneMasks : public Lane, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(LaneMasks, RaycastAllSeesOnlyMaskedLayersNearestFirst) {
    // Ignoring triggers keeps the box at z = 3 out of every row, so the mask alone decides the
    // result.
    const auto hits = Physics::RaycastAll({0, 0, 0}, Vector3::forward, 100, GetParam().mask, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(hits), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Table, LaneMasks,
                         ::testing::Values(MaskCase{"DefaultRayLayersSkipLayer2", Physics::DefaultRaycastLayers, {"Wall0", "Wall8"}},
                                           MaskCase{"AllButLayer8", Physics::AllBut(8), {"Wall0", "Wall2"}},
                                           MaskCase{"AllLayers", Physics::AllLayers, {"Wall0", "Wall2", "Wall8"}},
                                           MaskCase{"OnlyLayer8", 1u << 8, {"Wall8"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lane, SphereCastAllMeetsEveryWallInTurnWithItsSurfaceDistance) {
    struct Case {
        uint32_t mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> hits;
    };
    // A sphere of radius 0.5 touches the wall whose near face is at z - 0.25 after z - 0.75.
    const Case cases[] = {{Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, {"Wall0", "Wall8"}},
                          {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, {"Trigger", "Wall0", "Wall8"}},
                          {Physics::AllLayers, QueryTriggerInteraction::Ignore, {"Wall0", "Wall2", "Wall8"}}};
    for (const Case& c : cases) {
        const auto hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward, 100, c.mask, c.triggers);
        EXPECT_EQ(Names(hits), c.hits);
        // For Wall0 the face is at 4.75, so the sphere's centre travels 4.25 before touching. The
        // distance is that travel, while the point lies on the wall's face, half a metre further
        // on.
        for (const RaycastHit& h : hits) {
            const float face = h.collider->transform().position().z - 0.25f;
            EXPECT_NEAR(h.distance, face - 0.5f, 0.06f) << h.collider->gameObject().name;
            EXPECT_NEAR(h.point.z, face, 0.06f) << h.collider->gameObject().name;
        }
    }
    // After 4 m the front of the sphere is at z = 4.5, short of Wall0's face at 4.75. The trigger
    // is within reach but ignored.
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward, 4.0f, Physics::AllLayers,
                                       QueryTriggerInteraction::Ignore).empty())
        << "nothing solid within 4 m";
    // A radius of zero is not treated as a ray, which would have hit Wall0 from here.
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.0f, Vector3::forward, 100).empty()) << "no sphere, no hits";
}

TEST_F(Lane, RaycastDefaultsToTheDefaultRayLayersAndReportsTheHit) {
    RaycastHit hit;
    // Starting at z = 7 puts Wall0 behind the ray and Wall2 next in line, so reaching Wall8 proves
    // that layer 2 was passed over.
    ASSERT_TRUE(Physics::Raycast({0, 0, 7}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Wall8") << "layer 2 is skipped by default";
    EXPECT_NEAR(hit.distance, 15 - 0.25f - 7, 1e-3f);
    EXPECT_NEAR(hit.point.z, 14.75f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    // The walls have colliders but no Rigidbody, so a hit on one carries a null body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The nearest solid face is at 4.75, just beyond this range of 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 4.5f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
}

struct TriggerRuleCase {
    const char* name;
    // Matters only to the UseGlobal rows. The Ignore and Collide rows set it to the opposite of
    // their rule, to show that an explicit rule wins.
    bool globalHitsTriggers;
    QueryTriggerInteraction rule;
    bool seesTrigger;
};

class LaneTriggerRules : public Lane, public ::testing::WithParamInterface<TriggerRuleCase> {};

TEST_P(LaneTriggerRules, RaysAndOverlapsFollowTheTriggerRule) {
    Physics::SetQueriesHitTriggers(GetParam().globalHitsTriggers);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100, Physics::AllLayers, GetParam().rule));
    // Only the nearest hit is returned, so a visible trigger at 2.75 hides Wall0 at 4.75.
    EXPECT_EQ(hit.collider->gameObject().name, GetParam().seesTrigger ? "Trigger" : "Wall0");
    // This sphere reaches z = 4 at most, so Wall0 stays outside it and the trigger is the only
    // candidate.
    const auto around = Names(Physics::OverlapSphere({0, 0, 3}, 1.0f, Physics::AllLayers, GetParam().rule));
    EXPECT_EQ(around, GetParam().seesTrigger ? std::vector<std::string>{"Trigger"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, LaneTriggerRules,
                         ::testing::Values(TriggerRuleCase{"GlobalOnUseGlobal", true, QueryTriggerInteraction::UseGlobal, true},
                                           TriggerRuleCase{"GlobalOffUseGlobal", false, QueryTriggerInteraction::UseGlobal, false},
                                           TriggerRuleCase{"Ignore", true, QueryTriggerInteraction::Ignore, false},
                                           TriggerRuleCase{"Collide", false, QueryTriggerInteraction::Collide, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using Queries = EngineTest;

/// A body with two colliders on children, side by side along x.
GameObject& TwinBody(const Vec3& at) {
    GameObject& root = GameObject::Create("Twin");
    root.transform().SetPosition(at);
    auto& rb = root.AddComponent<Rigidbody>();
    // Kinematic keeps the pair where it was put; a test that needs a dynamic body switches this
    // off afterwards.
    rb.SetKinematic(true);
    // The unit boxes sit at x = -1 and 1 from the root, covering -1.5 to -0.5 and 0.5 to 1.5, with
    // a gap of 1 between them.
    for (int side : {-1, 1}) {
        GameObject& part = GameObject::Create(side < 0 ? "Left" : "Right", root.transform());
        part.transform().SetLocalPosition({side * 1.0f, 0, 0});
        part.AddComponent<BoxCollider>();
    }
    return root;
}

TEST_F(Queries, EachColliderOfABodyIsItsOwnHit) {
    TwinBody({0, 0, 10});
    // The ray runs along +x, so it enters Left at x = -1.5 before Right at 0.5, and the unsorted
    // names must come in that order.
    auto hits = Physics::RaycastAll({-3, 0, 10}, Vector3::right, 10);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Left", "Right"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].rigidbody, hits[1].rigidbody);
    // Two null bodies would also compare equal, so the shared body has to be shown to exist.
    EXPECT_NE(hits[0].rigidbody, nullptr);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 2.0f)), (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(Queries, OverlapsUseExactShapesNotBoxes) {
    GameObject& ball = GameObject::Create("Ball");
    ball.AddComponent<SphereCollider>().SetRadius(1.0f);
    // (0.8, 0.8, 0) is inside the ball's box but outside the ball (0.8 * sqrt 2 > 1).
    EXPECT_TRUE(Physics::OverlapSphere({0.85f, 0.85f, 0}, 0.05f).empty());
    // (0.6, 0.6) is 0.85 from the centre, inside the radius of 1. The point above is 1.20 away,
    // and its probe of 0.05 still leaves a gap of 0.15.
    EXPECT_EQ(Physics::OverlapSphere({0.6f, 0.6f, 0}, 0.05f).size(), 1u);
    const Quat turned = AngleAxis(45, Vector3::up);
    // Its corner reaches to 2.3 - 1.41 = 0.89, inside the ball; unturned its face stops at 1.3.
    EXPECT_EQ(Physics::OverlapBox({2.3f, 0, 0}, {1, 1, 1}, turned).size(), 1u) << "a turned box reaches further";
    // The second argument holds half extents: the unturned box begins at 2.3 - 1 = 1.3, clear of
    // the ball's edge at 1.
    EXPECT_TRUE(Physics::OverlapBox({2.3f, 0, 0}, {1, 1, 1}).empty());
}

TEST_F(Queries, AnOverlapOfDynamicBodiesLeavesOutSceneryAndKinematicBodies) {
    StaticBox("Wall", {0, 0, 0}, {1, 1, 1});
    // A trigger with a dynamic body of its own, to tell being a trigger apart from being scenery.
    // Gravity is off here and on the other dynamic bodies, so the Tick below does not drop them.
    StaticBox("Zone", {0, 0, 0}, {3, 3, 3}, true).AddComponent<Rigidbody>().SetUseGravity(false);
    GameObject& crate = DynamicBox("Crate", {0.5f, 0, 0});
    crate.GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject& lift = DynamicBox("Lift", {-0.5f, 0, 0});
    lift.GetComponent<Rigidbody>()->SetKinematic(true);
    auto& twin = *TwinBody({0, 0, 1.5f}).GetComponent<Rigidbody>();
    // TwinBody makes a kinematic body, which the narrower query would leave out, so it is made
    // dynamic here.
    twin.SetKinematic(false);
    twin.SetUseGravity(false);
    Tick(1);
    const Vec3 half{2, 2, 2};
    // The full query sets the baseline: all six colliders are in reach, so any name absent below
    // was left out by the body or trigger rule and not by distance.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, half)),
              (std::vector<std::string>{"Crate", "Left", "Lift", "Right", "Wall", "Zone"}));
    EXPECT_EQ(Names(Physics::OverlapBoxOfDynamicBodies({0, 0, 0}, half)),
              (std::vector<std::string>{"Crate", "Left", "Right", "Zone"}))
        << "a trigger riding a dynamic body counts with it";
    // Rotation and mask are spelled out only to reach the trigger argument; Zone then drops out
    // although its body is dynamic.
    EXPECT_EQ(Names(Physics::OverlapBoxOfDynamicBodies({0, 0, 0}, half, Quat(1, 0, 0, 0), Physics::AllLayers,
                                                       QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Crate", "Left", "Right"}));
    // The same colliders in the same order as the full query finds them, less the others.
    std::vector<Collider*> moving;
    // Wall fails the first test for having no body, and Lift fails the last for being kinematic.
    for (Collider* c : Physics::OverlapBox({0, 0, 0}, half))
        if (c->attachedRigidbody() && !c->attachedRigidbody()->isKinematic()) moving.push_back(c);
    // These are pointers in the order found, not sorted names, so a change in traversal order
    // fails here even if the sets agree.
    EXPECT_EQ(Physics::OverlapBoxOfDynamicBodies({0, 0, 0}, half), moving);
}

TEST_F(Queries, ABoxSweepReportsWhatItStartsInAtDistanceZeroThenTheRest) {
    TwinBody({0, 0, 1});                               // both colliders inside the box at the start
    StaticBox("Ahead", {0, 0, 12}, {1, 1, 1});
    // It lies within the 20 m sweep and straight ahead, so only the mask keeps it from being a
    // fourth hit.
    StaticBox("Ignored", {0, 0, 16}, {1, 1, 1}).layer = 8;
    StaticBox("Aside", {30, 0, 12}, {1, 1, 1});
    const auto hits = Physics::BoxCastAll({0, 0, 0}, {2, 2, 2}, Vector3::forward, Quat(1, 0, 0, 0), 20, Physics::AllBut(8),
                                          QueryTriggerInteraction::Collide);
    // The checks below index three hits, so a shorter result must stop the test here.
    ASSERT_EQ(hits.size(), 3u);
    // Left and Right both have distance zero, so their order is not fixed and they are sorted
    // before comparing.
    std::vector<std::string> atStart = {Names(hits)[0], Names(hits)[1]};
    std::sort(atStart.begin(), atStart.end());
    EXPECT_EQ(atStart, (std::vector<std::string>{"Left", "Right"})) << "one hit per collider, ties in any order";
    EXPECT_EQ(Names(hits)[2], "Ahead");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].distance, 0.0f);
    // The box's front starts at z = 2 and the face of Ahead is at 11.5, which leaves 9.5 to
    // travel.
    EXPECT_NEAR(hits[2].distance, 12 - 0.5f - 2, 0.05f);
}

TEST_F(Queries, QueriesSeeTransformsMovedThisFrame) {
    GameObject& wall = StaticBox("Wall", {0, 0, 5}, {2, 2, 0.5f});
    GameObject& crate = DynamicBox("Crate", {0, 0, 20});
    crate.GetComponent<Rigidbody>()->SetUseGravity(false);
    // This step lets the world take in the first positions, so the moves that follow leave it out
    // of date unless the query picks them up itself.
    Tick(1);
    wall.transform().SetPosition({50, 0, 5});
    crate.transform().SetPosition({0, 0, 8});
    RaycastHit hit;
    // With stale positions the ray would stop at Wall, at 4.75. With current ones Wall is 50 m
    // aside and the near face of Crate is at 8 - 0.5 = 7.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Crate");
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(Queries, ASphereCastMeetsWhatARayWouldMiss) {
    StaticBox("Post", {1.2f, 0, 10}, {1, 1, 1});
    RaycastHit hit;
    // Post begins at x = 0.7, so a ray along x = 0 passes it, while a sphere of radius 1 overlaps
    // it by 0.3.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 20));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.0f, Vector3::forward, hit, 20));
    EXPECT_EQ(hit.collider->gameObject().name, "Post");
    // The sphere meets the edge at x = 0.7, z = 9.5, so its centre stops near 9.5 - sqrt(1 - 0.49)
    // = 8.79. Treating the sphere as a box would give 8.5, which this bound excludes.
    EXPECT_GT(hit.distance, 8.5f);
    EXPECT_LT(hit.distance, 9.6f);
}

TEST_F(Queries, ColliderBoundsAndClosestPointFollowTheTransform) {
    GameObject& go = StaticBox("Crate", {10, 0, 0}, {2, 4, 2});
    // Scale doubles the width of 2 to 4, so the right side lies at 10 + 2 = 12; the height stays
    // 4, with its top at y = 2.
    go.transform().SetLocalScale({2, 1, 1});
    Tick(1);
    const Bounds b = go.GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 12.0f, 0.05f);
    EXPECT_NEAR(b.max().y, 2.0f, 0.05f);
    const Vec3 p = go.GetComponent<BoxCollider>()->ClosestPoint({20, 0, 0});
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);
    RaycastHit hit;
    // The ray comes from the right and must stop at 12; an unscaled shape would let it through to
    // 11.
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, Vector3::left, hit));
    EXPECT_NEAR(hit.point.x, 12.0f, 0.05f) << "scale applies to the shape";
}

}  // namespace
}  // namespace eng::test
