// The yes-or-no overlap of two convex shapes agrees with Bullet's full contact test (a contact at
// zero separation or deeper) on every pair of shapes the game's triggers and queries use, over
// many poses around touching; and an overlap query finds what Bullet's contact test finds, in
// the same order (compound children, scenery, triggers and triangles alike).
#include "engine/physics/ShapeOverlap.h"

#include "engine/physics/BulletBridge.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "PhysicsTestScene.h"
#include "support/EngineFixture.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace eng {
namespace {

/// What Bullet's contact test says: the deepest contact's separation, or +inf with none.
struct BulletAnswer final : btCollisionWorld::ContactResultCallback {
    // The start value is a huge finite number, so a pose for which Bullet reports no contact gets
    // past the grazing check below and counts as apart.
    btScalar deepest = BT_LARGE_FLOAT;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        // Bullet may report several points for one pair, in no order the test relies on.
        // Penetration is a negative distance, so the minimum is the deepest point.
        deepest = std::min(deepest, cp.getDistance());
        return 0;
    }
};

// Members are built in the order declared and destroyed in reverse. The dispatcher reads the
// configuration while it is being built, and the world takes pointers to all three, so the world
// has to stay last.
struct World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
};

// Holds factories, not shapes, because GoogleTest copies its parameters and a unique_ptr cannot be
// copied. Each run builds its own pair.
struct PairCase {
    const char* name;
    std::function<std::unique_ptr<btConvexShape>()> a, b;
    float spread;  // metres around the origin that the second shape's centre is scattered over
};

// Takes half extents, as btBoxShape does: Box(1, 1, 1) is a cube 2 m wide.
std::unique_ptr<btConvexShape> Box(float x, float y, float z) {
    auto box = std::make_unique<btBoxShape>(btVector3(x, y, z));
    // At most half the thinnest half extent: 0.02 gives a margin of 0.01, while 0.25 would give
    // 0.125 and is capped at 0.04.
    box->setMargin(std::min(0.04f, std::min(x, std::min(y, z)) * 0.5f));  // as the colliders set it
    return box;
}

class ConvexTouch : public ::testing::TestWithParam<PairCase> {};

TEST_P(ConvexTouch, AgreesWithBulletsContactTestAroundTouching) {
    World w;
    auto a = GetParam().a();
    auto b = GetParam().b();
    // Neither object joins the world, since contactPairTest works on the two it is handed. They
    // only point at the shapes, which are declared earlier and so outlive them.
    btCollisionObject oa, ob;
    oa.setCollisionShape(a.get());
    ob.setCollisionShape(b.get());
    // The fixed seed makes a failing pose number repeatable with the same build. C++ leaves the
    // order of the argument calls below open, so another compiler may draw other poses.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-GetParam().spread, GetParam().spread), turn(-3.14159f, 3.14159f);
    int touching = 0, apart = 0;
    for (int i = 0; i < 400; ++i) {
        // The first shape only turns in place; the second is both turned and scattered, which
        // covers their relative poses.
        const btTransform ta(btQuaternion(turn(rng), turn(rng), turn(rng)), btVector3(0, 0, 0));
        const btTransform tb(btQuaternion(turn(rng), turn(rng), turn(rng)), btVector3(pos(rng), pos(rng), pos(rng)));
        oa.setWorldTransform(ta);
        ob.setWorldTransform(tb);
        BulletAnswer bullet;
        w.world.contactPairTest(&oa, &ob, bullet);
        // A skipped pose raises neither count, so a spread that gave mostly grazing poses would
        // fail the two checks after the loop.
        if (std::fabs(bullet.deepest) < 2e-3f) continue;  // grazing: either answer is fair
        const bool expected = bullet.deepest <= 0;
        EXPECT_EQ(ConvexShapesTouch(*a, ta, *b, tb), expected) << "pose " << i << ", Bullet's deepest " << bullet.deepest;
        (expected ? touching : apart)++;
    }
    EXPECT_GT(touching, 40) << "the poses must cover both answers";
    EXPECT_GT(apart, 40);
}

// The last lambda turns each case name into part of the test name, so names must be unique and
// free of spaces. A capsule's second number is the distance between its cap centres: (0.4, 1.2) is
// 2 m tall in all.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConvexTouch,
    ::testing::Values(
        PairCase{"SphereSphere", [] { return std::make_unique<btSphereShape>(1.0f); },
                 [] { return std::make_unique<btSphereShape>(0.5f); }, 2.0f},
        PairCase{"SphereBox", [] { return std::make_unique<btSphereShape>(0.9f); }, [] { return Box(1.0f, 0.5f, 2.0f); }, 2.5f},
        PairCase{"BoxBox", [] { return Box(1.0f, 1.0f, 1.0f); }, [] { return Box(0.5f, 2.0f, 0.25f); }, 2.8f},
        PairCase{"ThinBoxBox", [] { return Box(3.0f, 0.02f, 3.0f); }, [] { return Box(0.3f, 0.3f, 0.3f); }, 2.5f},
        PairCase{"CapsuleBox", [] { return std::make_unique<btCapsuleShape>(0.4f, 1.2f); }, [] { return Box(1.0f, 1.0f, 0.5f); }, 2.2f},
        PairCase{"CapsuleSphere", [] { return std::make_unique<btCapsuleShape>(0.5f, 1.0f); },
                 [] { return std::make_unique<btSphereShape>(0.6f); }, 1.8f},
        PairCase{"CapsuleCapsule", [] { return std::make_unique<btCapsuleShape>(0.3f, 2.0f); },
                 [] { return std::make_unique<btCapsuleShape>(0.5f, 0.5f); }, 2.0f},
        PairCase{"CylinderBox", [] { return std::make_unique<btCylinderShape>(btVector3(0.5f, 1.0f, 0.5f)); },
                 [] { return Box(0.8f, 0.4f, 0.8f); }, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

/// A row of scenery: a body of five boxes on children (a compound), a static box, a trigger
/// ball with a body, and a floor of triangles.
class OverlapOrder : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& row = GameObject::Create("Row");
        row.transform().SetPosition({1, 0.5f, 0});
        row.transform().SetRotation(AngleAxis(17, Vector3::up));
        auto& body = row.AddComponent<Rigidbody>();
        // Kinematic, so gravity does not pull the row away from the pose set here during the tick.
        body.SetKinematic(true);
        for (int i = 0; i < 5; ++i) {
            GameObject& part = GameObject::Create("Part" + std::to_string(i), row.transform());
            part.transform().SetLocalPosition({static_cast<float>(i) * 1.5f, 0, 0});
            part.AddComponent<BoxCollider>();
        }
        test::StaticBox("Post", {3, 0.5f, 1.5f}, {0.5f, 1, 0.5f});
        GameObject& ball = GameObject::Create("Ball");
        ball.transform().SetPosition({5, 0.5f, -1});
        ball.AddComponent<SphereCollider>().SetTrigger(true);
        ball.AddComponent<Rigidbody>().SetKinematic(true);
        GameObject& floor = GameObject::Create("Floor");
        auto& mesh = floor.AddComponent<MeshCollider>();
        // Two triangles share the diagonal from corner 0 to corner 2. Both are wound so that their
        // normals point up, towards the probes. A failure here ends the set-up, and GoogleTest
        // then skips the test body.
        ASSERT_TRUE(mesh.SetMesh({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {0, 2, 1, 0, 3, 2}));
        Tick(1);
    }

    /// What Bullet's own contact test finds touching a sphere, each collider once, in its order.
    static std::vector<Collider*> BulletsAnswer(const Vec3& center, float radius) {
        struct Found final : btCollisionWorld::ContactResultCallback {
            const btCollisionObject* probe = nullptr;
            std::vector<Collider*> colliders;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                     const btCollisionObjectWrapper* w1, int, int) override {
                // Zero separation still counts as touching, the same limit ConvexTouch uses.
                if (cp.getDistance() > 0) return 0;
                // The probe can arrive on either side. The wrapper is passed on, not its collision
                // object, because the row's five boxes share one object.
                Collider* c = ColliderOf(w0->getCollisionObject() == probe ? w1 : w0);
                // A linear search keeps the order of first contact, which a sorted set would lose.
                if (c && std::find(colliders.begin(), colliders.end(), c) == colliders.end()) colliders.push_back(c);
                return 0;
            }
        } found;
        btSphereShape sphere(radius);
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        // Must be set before contactTest, whose callbacks compare against it.
        found.probe = &probe;
        PhysicsWorld::Get().bullet().contactTest(&probe, found);
        return found.colliders;
    }
};

TEST_F(OverlapOrder, AnOverlapFindsWhatBulletsContactTestFindsInTheSameOrder) {
    int nonEmpty = 0, withFloor = 0;
    // Steps of 0.5 are exact in float, so x reaches 9.0: 21 positions, 2 heights and 3 radii make
    // 126 probes.
    for (float x = -1.0f; x <= 9.0f; x += 0.5f)
        for (float y : {0.3f, 1.2f})
            for (float r : {0.4f, 1.3f, 2.5f}) {
                const Vec3 at{x, y, 0.4f};
                const std::vector<Collider*> ours = Physics::OverlapSphere(at, r);
                // Comparing the vectors checks order as well as content.
                EXPECT_EQ(ours, BulletsAnswer(at, r)) << "sphere of " << r << " m at " << x << ", " << y;
                nonEmpty += !ours.empty();
                // Adds at most one per probe. The floor lies at y = 0, so a probe meets it when
                // its radius reaches its height: 0.4 m does at 0.3 but not at 1.2.
                withFloor += std::any_of(ours.begin(), ours.end(), [](Collider* c) { return c->gameObject().name == "Floor"; });
            }
    EXPECT_GT(nonEmpty, 60) << "the probes must meet the row";
    EXPECT_GT(withFloor, 20) << "and the triangles, which Bullet's own test answers";
}

}  // namespace
}  // namespace eng
