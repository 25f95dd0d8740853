// The memory of sensor overlaps: every pair stored is found again while both sides stand as they
// stood, none once either side moves, through growth past many pairs and the dropping of pairs
// that were not asked for a while.
#include "engine/physics/SensorMemo.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace eng {
namespace {

struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btSphereShape ball{0.5f};
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit Scene(int count) {
        for (int i = 0; i < count; ++i) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(&ball);
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(static_cast<float>(i) * 3, 0, 0)));
            world.addCollisionObject(o.get());
            objects.push_back(std::move(o));
        }
    }
    btCollisionObject& at(int i) { return *objects[static_cast<size_t>(i)]; }
};

TEST(SensorMemo, FindsWhatStandsStillAndForgetsWhatMoved) {
    constexpr int kObjects = 40;
    Scene scene(kObjects);
    SensorMemo memo;
    uint64_t step = 1;
    // Every ordered pair of the first ten with every object: 400 pairs, each with a hit naming it.
    for (int s = 0; s < 10; ++s)
        for (int o = 0; o < kObjects; ++o) {
            ASSERT_EQ(memo.Find(scene.at(s), scene.at(o), step), nullptr);
            memo.Store(scene.at(s), scene.at(o), step).push_back(SensorHit{nullptr, ContactPoint{{float(s), float(o), 0}}});
        }
    EXPECT_EQ(memo.size(), 400u);
    for (int s = 0; s < 10; ++s)
        for (int o = 0; o < kObjects; ++o) {
            const std::vector<SensorHit>* hits = memo.Find(scene.at(s), scene.at(o), step);
            ASSERT_NE(hits, nullptr) << s << " with " << o;
            ASSERT_EQ(hits->size(), 1u);
            EXPECT_EQ(hits->front().point.point, Vec3(float(s), float(o), 0)) << "each pair keeps its own hits";
        }

    // Object 3 moves: every pair it is in, on either side, must be tested again.
    btTransform moved = scene.at(3).getWorldTransform();
    moved.getOrigin() += btVector3(0, 0.25f, 0);
    scene.at(3).setWorldTransform(moved);
    scene.world.updateSingleAabb(&scene.at(3));
    for (int o = 0; o < kObjects; ++o) {
        EXPECT_EQ(memo.Find(scene.at(3), scene.at(o), step), nullptr);
        EXPECT_EQ(memo.Find(scene.at(o == 3 ? 0 : o % 10), scene.at(3), step), nullptr);
    }
    EXPECT_NE(memo.Find(scene.at(4), scene.at(5), step), nullptr);

    // Asked about only the pairs of sensor 0 for a while: the rest are dropped, those stay.
    for (int i = 0; i < 200; ++i) {
        ++step;
        for (int o = 0; o < kObjects; ++o) memo.Find(scene.at(0), scene.at(o), step);
        memo.Prune(step);
    }
    EXPECT_LE(memo.size(), static_cast<size_t>(kObjects));
    for (int o = 0; o < kObjects; ++o) {
        if (o == 3) continue;  // it moved: its pair was never found again, so it went
        EXPECT_NE(memo.Find(scene.at(0), scene.at(o), step), nullptr) << o;
    }
    EXPECT_EQ(memo.Find(scene.at(5), scene.at(6), step), nullptr);

    // An object taken out and put back is a new proxy: nothing it had is trusted.
    scene.world.removeCollisionObject(&scene.at(7));
    scene.world.addCollisionObject(&scene.at(7));
    EXPECT_EQ(memo.Find(scene.at(0), scene.at(7), step), nullptr);
}

}  // namespace
}  // namespace eng
