// Moves reaching the physics world: queries find colliders where their transforms stand after
// parents move, re-parenting, hiding and showing, and a sync walks only what moved.
#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

/// The name of what a downward ray at (x, z) meets first, or "" for nothing.
std::string Below(float x, float z) {
    // The ray starts at y = 50 and is 100 long, so it ends at y = -50. Only the first collider
    // from above is named; anything higher hides what lies beneath it.
    RaycastHit hit;
    if (!Physics::Raycast({x, 50, z}, Vector3::down, hit, 100, Physics::AllLayers)) return "";
    return hit.collider->gameObject().name;
}

using TransformSync = EngineTest;

/// A parent with a collider on a child one metre to its side; the parent may carry a body.
GameObject& ParentWithChildBox(const char* name, const Vec3& at, bool kinematicBody) {
    // The parent gets its own name with "Parent" appended, so when Below answers with the bare
    // name it can only mean the child that carries the collider.
    GameObject& parent = GameObject::Create(std::string(name) + "Parent");
    parent.transform().SetPosition(at);
    if (kinematicBody) parent.AddComponent<Rigidbody>().SetKinematic(true);
    GameObject& child = GameObject::Create(name, parent.transform());
    // The offset is local: a parent at (0, 0, 20) puts the box at (1, 0, 20), which is why callers
    // look one metre beside the parent.
    child.transform().SetLocalPosition({1, 0, 0});
    child.AddComponent<BoxCollider>();
    return parent;
}

// Both passes share one scene and the first pair is not removed, so the body case runs 20 metres
// away in z, where the scenery case cannot answer its rays.
TEST_F(TransformSync, AChildColliderIsFoundWhereItsMovedParentTookIt) {
    for (bool body : {false, true}) {
        SCOPED_TRACE(body ? "parent is a kinematic body" : "parent is plain scenery");
        const char* name = body ? "OnBody" : "OnScenery";
        GameObject& parent = ParentWithChildBox(name, {0, 0, body ? 20.0f : 0.0f}, body);
        Tick(1);
        const float z = body ? 20.0f : 0.0f;
        ASSERT_EQ(Below(1, z), name);
        parent.transform().SetPosition({30, 0, z});  // between frames: no step has run
        EXPECT_EQ(Below(31, z), name) << "a query sees the parent's move at once";
        EXPECT_EQ(Below(1, z), "");
        // A half turn about the vertical takes the child's local +1 in x to -1, so it goes from x
        // = 31 to 30 - 1 = 29.
        parent.transform().Rotate(Vector3::up, 180);  // the child swings to the other side
        EXPECT_EQ(Below(29, z), name);
        // The step must not put the collider back at a pose it held before the two changes, so the
        // same spot is asked again afterwards.
        Tick(1);
        EXPECT_EQ(Below(29, z), name) << "and keeps it through a step";
    }
}

// One way of taking a collider out of the world and bringing it back: away is called with back =
// false first and with back = true later. It is a plain function pointer, so the lambdas in the
// table may not capture anything.
struct AwayCase {
    const char* name;
    void (*away)(GameObject& parent, GameObject& child, bool back);
};

class MovedWhileAway : public EngineTest, public ::testing::WithParamInterface<AwayCase> {};

// The move happens while the collider is out of the world, with a step on either side of it.
// Bringing it back must therefore use the transform's present pose and not the one it had when it
// left.
TEST_P(MovedWhileAway, ComesBackWhereItWasMoved) {
    GameObject& parent = ParentWithChildBox("Crate", {0, 0, 0}, false);
    GameObject& child = parent.transform().GetChild(0)->gameObject();
    Tick(1);
    ASSERT_EQ(Below(1, 0), "Crate");
    GetParam().away(parent, child, false);
    Tick(1);
    EXPECT_EQ(Below(1, 0), "") << "gone while away";
    parent.transform().SetPosition({10, 0, 0});
    Tick(1);
    // No step runs between the return and the query, so the query itself has to place the box at
    // 10 + 1 = 11.
    GetParam().away(parent, child, true);
    EXPECT_EQ(Below(11, 0), "Crate") << "found at once where it was moved";
    EXPECT_EQ(Below(1, 0), "") << "nothing left where it was";
    Tick(1);
    // A second move after the return shows that the collider is tracked again, and was not just
    // placed once when it came back.
    parent.transform().SetPosition({20, 0, 0});
    EXPECT_EQ(Below(21, 0), "Crate") << "and it follows its parent again";
}

// The last argument names each case after its table entry. These names become part of the test
// name, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MovedWhileAway,
    ::testing::Values(
        AwayCase{"ColliderDisabled", [](GameObject&, GameObject& c, bool back) { c.GetComponent<BoxCollider>()->SetEnabled(back); }},
        AwayCase{"ObjectHidden", [](GameObject&, GameObject& c, bool back) { c.SetActive(back); }},
        AwayCase{"ParentHidden", [](GameObject& p, GameObject&, bool back) { p.SetActive(back); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformSync, AColliderMovedUnderABodyJoinsItAndFollowsIt) {
    GameObject& cart = GameObject::Create("Cart");
    cart.transform().SetPosition({0, 0, 0});
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    // Below a plain holder that is itself re-parented: the collider's own parent never changes.
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({5, 0, 0});
    GameObject& load = GameObject::Create("Load", holder.transform());
    auto& box = load.AddComponent<BoxCollider>();
    Tick(1);
    // Neither Load nor Holder has a body above it yet, so the box starts out as scenery.
    ASSERT_EQ(box.attachedRigidbody(), nullptr);
    // Passing true keeps the world position, so Holder stays at (5, 0, 0) under the cart. When it
    // is taken off later it likewise stays at (5, 0, 30) and does not fall back to its local
    // offset.
    holder.transform().SetParent(&cart.transform(), true);
    Tick(1);
    EXPECT_EQ(box.attachedRigidbody(), cart.GetComponent<Rigidbody>()) << "the holder's new parent owns it now";
    cart.transform().SetPosition({0, 0, 30});
    EXPECT_EQ(Below(5, 30), "Load");
    holder.transform().SetParent(nullptr, true);
    Tick(1);
    EXPECT_EQ(box.attachedRigidbody(), nullptr) << "taken off the cart it is scenery again";
    // The cart drives on alone. A box still tied to it would now be at z = 60, and the ray at z =
    // 30 would find nothing.
    cart.transform().SetPosition({0, 0, 60});
    EXPECT_EQ(Below(5, 30), "Load") << "and stays where it was left";
}

TEST_F(TransformSync, AChildMovedOrRescaledOnItsBodyIsFoundAsItStandsNow) {
    GameObject& parent = ParentWithChildBox("Arm", {0, 0, 0}, true);
    Transform& arm = *parent.transform().GetChild(0);
    Tick(1);
    // Only the child's offset from its body changes while the body stands still, so watching the
    // body's own pose would miss this move.
    arm.SetLocalPosition({4, 0, 0});
    EXPECT_EQ(Below(4, 0), "Arm");
    EXPECT_EQ(Below(1, 0), "");
    arm.SetLocalScale({6, 1, 1});  // now reaches from x = 1 to x = 7
    // x = 6.5 lies outside the unscaled box, which spans 3.5 to 4.5, so a hit here proves the new
    // scale reached the shape. The check at 1.5 covers the other end after a step.
    EXPECT_EQ(Below(6.5f, 0), "Arm");
    Tick(1);
    EXPECT_EQ(Below(1.5f, 0), "Arm");
}

TEST_F(TransformSync, ADynamicBodyIsFoundWhereTheStepLeftItAndWhereTheGamePutsIt) {
    StaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& crate = DynamicBox("Crate", {0, 5, 0});
    GameObject& sensor = GameObject::Create("Sensor", crate.transform());
    sensor.transform().SetLocalPosition({0, 2, 0});
    sensor.AddComponent<SphereCollider>().SetTrigger(true);
    // The floor's top is at -0.5 + 0.5 = 0. The ticks give the crate time to fall there and come
    // to rest, which puts its top near y = 1.
    Tick(90);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 50, 0}, Vector3::down, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name, "Crate");
    EXPECT_NEAR(hit.point.y, 1.0f, 0.05f) << "resting on the floor";
    // The sensor sits two metres above the crate's centre, so a downward ray that counts triggers
    // meets it before the crate, while the ray above that ignores them passes through.
    ASSERT_TRUE(Physics::Raycast({0, 50, 0}, Vector3::down, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name, "Sensor") << "the trigger rode down with it";
    // The game overrides the simulated pose between frames. Finding the sensor at the new place
    // shows that colliders on children of a dynamic body come along too.
    crate.transform().SetPosition({10, 0.5f, 10});
    EXPECT_EQ(Below(10, 10), "Sensor");
}

TEST_F(TransformSync, ObjectsMadeAndDestroyedBetweenSyncsLeaveNothingBehind) {
    GameObject& keep = StaticBox("Keep", {0, 0, 0}, {1, 1, 1});
    Tick(1);
    for (int i = 0; i < 3; ++i) {
        GameObject& brief = StaticBox("Brief", {5, 0, 0}, {1, 1, 1});
        brief.transform().SetPosition({6, 0, 0});  // queued for the next sync ...
        DestroyImmediate(brief);                   // ... and gone before it
    }
    // Moving a surviving object gives the next sync real work, in the same pass that would meet
    // leftovers of the three destroyed boxes.
    keep.transform().SetPosition({2, 0, 0});
    EXPECT_EQ(Below(6, 0), "");
    EXPECT_EQ(Below(2, 0), "Keep");
    Tick(1);
}

TEST_F(TransformSync, ASyncWalksWhatMovedNotTheScenery) {
    // The buildings form a 20 by 20 grid three metres apart, so i = 45 stands at (15, 0, 6). The
    // grid ends at 57 in x and z, well clear of the car at z = 100.
    for (int i = 0; i < 400; ++i) StaticBox("Building", {static_cast<float>(i % 20) * 3, 0, static_cast<float>(i / 20) * 3}, {1, 1, 1});
    GameObject& car = DynamicBox("Car", {0, 10, 100});
    // Without gravity the car does not start falling, so the counts below reflect only the moves
    // made here.
    car.GetComponent<Rigidbody>()->SetUseGravity(false);
    Tick(1);
    PhysicsWorld& world = PhysicsWorld::Get();
    // Empties the queue first, so that the counts which follow start from zero.
    Physics::SyncTransforms();
    EXPECT_EQ(world.pendingSyncCount(), 0u);
    car.transform().SetPosition({0, 10, 110});
    // All 400 buildings share this name and it does not matter which one is found, since it is
    // moved to a spot outside the grid.
    GameObject::Find("Building")->transform().SetPosition({-50, 0, 0});
    EXPECT_EQ(world.pendingSyncCount(), 2u) << "the two that moved, not the 401 colliders";
    // The query carries out the waiting sync before it casts, which is why the count is back at
    // zero on the next line.
    EXPECT_EQ(Below(-50, 0), "Building");
    EXPECT_EQ(world.pendingSyncCount(), 0u);
    car.GetComponent<Rigidbody>()->MovePosition({0, 10, 120});
    EXPECT_EQ(world.pendingSyncCount(), 1u) << "a pending move queues its body";
}

}  // namespace
}  // namespace eng::test
