// A waypoint path is a curve through every waypoint; the mover flies it at its speed from the
// first waypoint, round and round when the path loops, to the end and no further when it does not.
#include "engine/core/GameObject.h"
#include "packages/waypoints/SplineMover.h"
#include "packages/waypoints/WaypointPath.h"
#include "support/EngineFixture.h"

namespace waypoints {
namespace {

class SplineMoverTest : public eng::test::EngineTest {
protected:
    WaypointPath& Square(bool loop) {
        auto& path = eng::GameObject::Create("Path").AddComponent<WaypointPath>();
        path.points = {{0, 50, 0}, {100, 50, 0}, {100, 50, 100}, {0, 50, 100}};
        path.loop = loop;
        return path;
    }
};

TEST_F(SplineMoverTest, TheCurvePassesThroughEveryWaypoint) {
    for (bool loop : {true, false}) {
        WaypointPath& path = Square(loop);
        EXPECT_EQ(path.SegmentCount(), loop ? 4 : 3);
        for (int i = 0; i < 4; ++i) {
            const eng::Vec3 at = path.Evaluate(static_cast<float>(i));
            EXPECT_LT(eng::Distance(at, path.points[static_cast<size_t>(i)]), 1e-3f) << "waypoint " << i << " loop " << loop;
        }
        EXPECT_LT(eng::Distance(path.Evaluate(loop ? 4.0f : 7.0f), loop ? path.points[0] : path.points[3]), 1e-3f)
            << "a loop comes back to its start; an open path stops at its end";
    }
}

TEST_F(SplineMoverTest, AMoverGivenAPathStartsAtItsFirstWaypointAndFliesItAtItsSpeed) {
    WaypointPath& path = Square(true);
    eng::GameObject& flyer = eng::GameObject::Create("Flyer");
    flyer.transform().SetPosition({500, 0, 500});
    auto& mover = flyer.AddComponent<SplineMover>();
    mover.speed = 20.0f;
    mover.SetPath(&path);
    EXPECT_LT(eng::Distance(flyer.transform().position(), path.points[0]), 1e-3f);
    RunFor(2.5);  // 50 m of a 100 m side
    EXPECT_NEAR(mover.progress(), 0.5f, 0.03f);
    EXPECT_NEAR(flyer.transform().position().x, 50.0f, 8.0f);
    EXPECT_GT(glm::dot(flyer.transform().forward(), eng::Vec3(1, 0, 0)), 0.7f) << "it faces the way it flies";
    RunFor(17.5);  // 400 m in all: once round the loop, back at the start
    EXPECT_LT(eng::Distance(flyer.transform().position(), path.points[0]), 10.0f);
    EXPECT_FALSE(mover.finished());
}

TEST_F(SplineMoverTest, AnOpenPathEndsAtItsLastWaypointAndNoPathMeansNoMove) {
    WaypointPath& path = Square(false);
    eng::GameObject& flyer = eng::GameObject::Create("Flyer");
    auto& mover = flyer.AddComponent<SplineMover>();
    mover.speed = 50.0f;
    mover.SetPath(&path);
    RunFor(10.0);
    EXPECT_TRUE(mover.finished());
    EXPECT_LT(eng::Distance(flyer.transform().position(), path.points[3]), 1e-3f);
    mover.SetPath(nullptr);
    flyer.transform().SetPosition({7, 7, 7});
    RunFor(0.5);
    EXPECT_EQ(flyer.transform().position(), eng::Vec3(7, 7, 7));
}

}  // namespace
}  // namespace waypoints
