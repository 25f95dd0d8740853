// What a body is made of in Bullet, and what the contact bookkeeping keeps: a lone collider at a
// body's pivot is the body's shape (no compound of one), and contacts nobody can hear are not kept
// (nor told to behaviours whose class does not override the call).
#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

#include <btBulletDynamicsCommon.h>

namespace eng::test {
namespace {

using BodyShape = EngineTest;

struct ShapeCase {
    const char* name;
    bool onChild;  // the box on a child object rather than the body's own
    Vec3 center;
    bool compound;  // what the body's shape should be
};

TEST_F(BodyShape, ALoneColliderAtThePivotIsTheShapeAndTurnsLikeTheCompoundDid) {
    const ShapeCase cases[] = {
        {"on the body, centred", false, {0, 0, 0}, false},
        {"on the body, off centre", false, {0, 0.5f, 0}, true},
        {"on a child at the pivot", true, {0, 0, 0}, true},
    };
    StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 100});
    std::vector<Rigidbody*> bodies;
    std::vector<ContactLog*> logs;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ShapeCase& c = cases[i];
        GameObject& go = GameObject::Create(c.name);
        go.transform().SetPosition({static_cast<float>(i) * 10, 3, 0});
        GameObject& holder = c.onChild ? GameObject::Create("Box", go.transform()) : go;
        auto& box = holder.AddComponent<BoxCollider>();
        box.SetSize({1, 2, 3});
        box.SetCenter(c.center);
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        logs.push_back(&go.AddComponent<ContactLog>());
        bodies.push_back(&rb);
    }
    Tick(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(bodies[i]->body());
        EXPECT_EQ(bodies[i]->body()->getCollisionShape()->isCompound(), cases[i].compound);
        bodies[i]->AddTorque({1, 2, 3}, ForceMode::Impulse);
    }
    Tick(2);
    // Inertia comes from the box round the shape either way, so one impulse spins all alike.
    for (size_t i = 1; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Vec3 w0 = bodies[0]->angularVelocity(), wi = bodies[i]->angularVelocity();
        EXPECT_NEAR(wi.x, w0.x, 1e-3f);
        EXPECT_NEAR(wi.y, w0.y, 1e-3f);
        EXPECT_NEAR(wi.z, w0.z, 1e-3f);
    }
    EXPECT_GT(glm::length(bodies[0]->angularVelocity()), 0.1f);
    // And the lone shape still names its collider to rays and contacts.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider, bodies[0]->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, bodies[0]);
    for (Rigidbody* b : bodies) b->SetUseGravity(true);
    Tick(120);
    // (The off-centre box may bounce as it tumbles; each landing is an Enter.)
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_GE(logs[i]->Count("CollisionEnter:Floor"), 1) << cases[i].name;
}

TEST_F(BodyShape, ContactsNobodyCanHearAreNotKeptUntilSomeoneListens) {
    StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 100});
    GameObject& quiet = DynamicBox("Quiet", {0, 0.5f, 0});
    GameObject& heard = DynamicBox("Heard", {5, 0.5f, 0});
    heard.AddComponent<ContactLog>();
    Tick(30);
    PhysicsWorld& world = PhysicsWorld::Get();
    EXPECT_EQ(world.contactPairCount(), 1u) << "only the crate with a listener keeps its pair with the floor";
    auto& late = quiet.AddComponent<ContactLog>();
    Tick(5);
    EXPECT_EQ(world.contactPairCount(), 2u);
    EXPECT_EQ(late.Count("CollisionEnter:Floor"), 1) << "a listener added later hears the contact begin";
    Destroy(late);
    Tick(5);
    EXPECT_EQ(world.contactPairCount(), 1u);
}

// Behaviours that hear one kind of call each, or none.
struct DeafToContacts : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};
struct HearsEnterOnly : Behaviour {
    int enters = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
};
struct CountsStays : Behaviour {
    int stays = 0;
    void OnCollisionStay(const Collision&) override { ++stays; }
};

TEST_F(BodyShape, OnlyAClassThatOverridesAContactCallMakesItsPairKeptAndHearsIt) {
    StaticBox("Floor", {0, -0.5f, 0}, {100, 1, 100});
    auto& deaf = DynamicBox("Deaf", {0, 0.5f, 0}).AddComponent<DeafToContacts>();
    auto& enters = DynamicBox("Enters", {5, 0.5f, 0}).AddComponent<HearsEnterOnly>();
    auto& stays = DynamicBox("Stays", {10, 0.5f, 0}).AddComponent<CountsStays>();
    Tick(30);
    EXPECT_GT(deaf.updates, 0);
    EXPECT_EQ(PhysicsWorld::Get().contactPairCount(), 2u) << "the crate whose behaviour hears no contact keeps no pair";
    EXPECT_EQ(enters.enters, 1) << "resting on the floor is one enter";
    const int before = stays.stays;
    EXPECT_GT(before, 0);
    const uint64_t steps = PhysicsWorld::Get().stepCount();
    Tick(30);
    EXPECT_EQ(stays.stays - before, static_cast<int>(PhysicsWorld::Get().stepCount() - steps))
        << "a stay for every step to the class that hears stays";
    EXPECT_EQ(enters.enters, 1);
}

}  // namespace
}  // namespace eng::test
