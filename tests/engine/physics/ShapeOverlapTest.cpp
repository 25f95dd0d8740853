// The yes-or-no overlap of two convex shapes agrees with Bullet's full contact test (a contact at
// zero separation or deeper) on every pair of shapes the game's triggers and queries use, over
// many poses around touching; and compound children answer in the order Bullet visits them.
#include "engine/physics/ShapeOverlap.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace eng {
namespace {

/// What Bullet's contact test says: the deepest contact's separation, or +inf with none.
struct BulletAnswer final : btCollisionWorld::ContactResultCallback {
    btScalar deepest = BT_LARGE_FLOAT;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        deepest = std::min(deepest, cp.getDistance());
        return 0;
    }
};

struct World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
};

struct PairCase {
    const char* name;
    std::function<std::unique_ptr<btConvexShape>()> a, b;
    float spread;  // metres around the origin that the second shape's centre is scattered over
};

std::unique_ptr<btConvexShape> Box(float x, float y, float z) {
    auto box = std::make_unique<btBoxShape>(btVector3(x, y, z));
    box->setMargin(std::min(0.04f, std::min(x, std::min(y, z)) * 0.5f));  // as the colliders set it
    return box;
}

class ConvexTouch : public ::testing::TestWithParam<PairCase> {};

TEST_P(ConvexTouch, AgreesWithBulletsContactTestAroundTouching) {
    World w;
    auto a = GetParam().a();
    auto b = GetParam().b();
    btCollisionObject oa, ob;
    oa.setCollisionShape(a.get());
    ob.setCollisionShape(b.get());
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-GetParam().spread, GetParam().spread), turn(-3.14159f, 3.14159f);
    int touching = 0, apart = 0;
    for (int i = 0; i < 400; ++i) {
        const btTransform ta(btQuaternion(turn(rng), turn(rng), turn(rng)), btVector3(0, 0, 0));
        const btTransform tb(btQuaternion(turn(rng), turn(rng), turn(rng)), btVector3(pos(rng), pos(rng), pos(rng)));
        oa.setWorldTransform(ta);
        ob.setWorldTransform(tb);
        BulletAnswer bullet;
        w.world.contactPairTest(&oa, &ob, bullet);
        if (std::fabs(bullet.deepest) < 2e-3f) continue;  // grazing: either answer is fair
        const bool expected = bullet.deepest <= 0;
        EXPECT_EQ(ConvexShapesTouch(*a, ta, *b, tb), expected) << "pose " << i << ", Bullet's deepest " << bullet.deepest;
        (expected ? touching : apart)++;
    }
    EXPECT_GT(touching, 40) << "the poses must cover both answers";
    EXPECT_GT(apart, 40);
}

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

TEST(CompoundTouch, ChildrenAnswerInBulletsOrderAndAMeshIsLeftToBullet) {
    World w;
    btCompoundShape compound(true);
    std::vector<std::unique_ptr<btConvexShape>> parts;
    int names[5] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        parts.push_back(Box(0.5f, 0.5f, 0.5f));
        parts.back()->setUserPointer(&names[i]);
        compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(static_cast<float>(i) * 1.5f, 0, 0)), parts.back().get());
    }
    btCollisionObject body;
    body.setCollisionShape(&compound);
    body.setWorldTransform(btTransform(btQuaternion(0.3f, 0, 0), btVector3(1, 2, 3)));
    btSphereShape probe(1.6f);
    const btTransform at(btQuaternion::getIdentity(), body.getWorldTransform() * btVector3(3.0f, 0.0f, 0.0f));

    // Bullet's order: which child each contact came from, first time seen.
    struct Order final : btCollisionWorld::ContactResultCallback {
        std::vector<int> seen;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            const btCollisionObjectWrapper* part = w0->getCollisionShape()->getUserPointer() ? w0 : w1;
            const int i = *static_cast<int*>(part->getCollisionShape()->getUserPointer());
            if (cp.getDistance() <= 0 && std::find(seen.begin(), seen.end(), i) == seen.end()) seen.push_back(i);
            return 0;
        }
    } bullet;
    btCollisionObject probeObject;
    probeObject.setCollisionShape(&probe);
    probeObject.setWorldTransform(at);
    w.world.contactPairTest(&probeObject, &body, bullet);
    ASSERT_EQ(bullet.seen.size(), 3u) << "the sphere reaches the middle three boxes";

    std::vector<int> ours;
    ASSERT_TRUE(ForEachTouchedCollider(probe, at, body, [&](Collider& c) { ours.push_back(*reinterpret_cast<int*>(&c)); }));
    EXPECT_EQ(ours, bullet.seen);

    btTriangleMesh triangles;
    triangles.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    btBvhTriangleMeshShape mesh(&triangles, true);
    btCollisionObject ground;
    ground.setCollisionShape(&mesh);
    bool called = false;
    EXPECT_FALSE(ForEachTouchedCollider(probe, btTransform::getIdentity(), ground, [&](Collider&) { called = true; }));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace eng
