// Baking and querying: what the mesh covers, what it leaves out, and whose it is.
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "NavArena.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace eng::test {
namespace {

using NavMeshTest = EngineTest;

TEST_F(NavMeshTest, BakesTheYardAndLogsHowLongItTook) {
    auto mesh = NavMeshBuilder::Bake(ArenaSources());
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->polyCount(), 0);
    // Bake both returns the mesh and makes it the active one. Other cases here drop the returned
    // pointer and go on querying, so the active mesh does not depend on the caller holding it.
    EXPECT_EQ(NavMesh::active(), mesh.get());
    EXPECT_TRUE(Log::CapturedContains("navmesh baked in"));
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinReach) {
    NavMeshBuilder::Bake(ArenaSources());
    struct Case {
        const char* what;
        Vec3 point;
        float maxDistance;
        bool found;
        float expectedY;
    };
    // Reach is measured from the query point: ground 10 below with a reach of 5 is a miss, while 1
    // below with a reach of 2 is a hit. From inside the crate the nearest mesh lies out beyond its
    // sides, so a reach of 1 fails and 6 succeeds. The roof carries no mesh at all, so a point
    // just above it finds nothing.
    const Case cases[] = {
        {"just above the ground", {5, 1, 5}, 2, true, 0},
        {"ground far below the reach", {5, 10, 5}, 5, false, 0},
        {"inside the crate, short reach", {0, 1, 0}, 1, false, 0},
        {"inside the crate, long reach", {0, 1, 0}, 6, true, 0},
        {"outside the yard", {100, 0, 100}, 30, false, 0},
        {"on the crate's roof (an obstacle top)", {0, 3.2f, 0}, 0.5f, false, 0},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, c.maxDistance, hit), c.found) << c.what;
        EXPECT_EQ(hit.hit, c.found) << c.what;
        // After a miss only the hit flag is checked; position and distance are looked at for hits
        // alone.
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.y, c.expectedY, 0.25f) << c.what;
        EXPECT_LE(hit.distance, c.maxDistance) << c.what;
        EXPECT_FALSE(InsideCrate(hit.position)) << c.what;
    }
}

TEST_F(NavMeshTest, PathsGoAroundTheCrateAndRaysStopAtIt) {
    NavMeshBuilder::Bake(ArenaSources());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-8, 0, 0), Vec3(8, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Three corners are the least a detour can have: the start, one turn and the end.
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the crate";
    EXPECT_GT(path.Length(), 16.0f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        // Corners alone could sit outside the crate while the line between them cuts through it,
        // so points are sampled at every twentieth of each segment; on a segment 10 long that is
        // one every 0.5.
        for (float t = 0; t <= 1.0f; t += 0.05f)
            EXPECT_FALSE(InsideCrate(Lerp(path.corners[i - 1], path.corners[i], t))) << "segment " << i;
    }
    EXPECT_NEAR(path.corners.back().x, 8.0f, 0.1f);

    NavMeshHit hit;
    // Raycast returns true when something blocks the way and false when the line is clear, as it
    // is along z = 6.
    EXPECT_TRUE(NavMesh::Raycast(Vec3(-8, 0, 0), Vec3(8, 0, 0), hit));
    EXPECT_NEAR(hit.position.x, -kCrateHalf - 0.5f, 0.3f) << "blocked at the crate's edge less the agent radius";
    EXPECT_FALSE(NavMesh::Raycast(Vec3(-8, 0, 6), Vec3(8, 0, 6), hit));
}

TEST_F(NavMeshTest, BadInputIsRefusedWithAReason) {
    NavMeshSources sources;
    const Vec3 verts[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const int outOfRange[] = {0, 1, 3};
    const int notTriples[] = {0, 1};
    EXPECT_FALSE(sources.AddTriangles(verts, outOfRange));
    EXPECT_FALSE(sources.AddTriangles(verts, notTriples));
    // A refused call adds nothing, not even the triangles that were in order, so the Build below
    // really starts from empty sources.
    EXPECT_EQ(sources.triangleCount(), 0);
    EXPECT_TRUE(Log::CapturedContains("outside its 3 vertices", LogLevel::Error));

    EXPECT_EQ(NavMeshBuilder::Build(sources), nullptr);
    EXPECT_TRUE(Log::CapturedContains("no source triangles", LogLevel::Error));

    NavMeshBuildSettings zeroCells;
    zeroCells.cellSize = 0;
    EXPECT_EQ(NavMeshBuilder::Build(ArenaSources(), zeroCells), nullptr);
    EXPECT_TRUE(Log::CapturedContains("cellSize", LogLevel::Error));

    // Ground wound the wrong way faces down: nothing to walk on, and the log says why.
    NavMeshSources flipped;
    // Triangle 0, 2, 1 has edges (10, 0, 10) and (0, 0, 10) from its first corner; their cross
    // product is (0, -100, 0), which points down.
    const Vec3 quad[] = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    const int reversed[] = {0, 2, 1, 0, 3, 2};
    // Wrong winding is only warned about when the triangles are added. The failure comes later,
    // when Build finds no surface to walk on.
    EXPECT_TRUE(flipped.AddTriangles(quad, reversed));
    EXPECT_TRUE(Log::CapturedContains("faces down", LogLevel::Warning));
    EXPECT_EQ(NavMeshBuilder::Build(flipped), nullptr);
    EXPECT_TRUE(Log::CapturedContains("nothing walkable", LogLevel::Error));
}

TEST_F(NavMeshTest, AMeshBakedWhileLoadingBelongsToThatSceneAndGoesWithIt) {
    SceneManager::RegisterScene("Yard", 0, [](SceneBuild& b) { b.Step([] { NavMeshBuilder::Bake(ArenaSources()); }); });
    SceneManager::RegisterScene("Empty", 1, [](SceneBuild&) {});
    NavMeshBuilder::Bake(ArenaSources());
    NavMeshData* first = NavMesh::active();
    ASSERT_TRUE(first);

    SceneManager::LoadScene("Yard");
    // The scene change is looked at only after a Tick. From then on the first pointer serves as an
    // address to compare with and must not be followed, because its mesh went with the old scene.
    Tick();
    NavMeshData* second = NavMesh::active();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first) << "the old scene's mesh went with it; the new scene's is active";

    SceneManager::LoadScene("Empty");
    Tick();
    // The empty scene bakes nothing, so no mesh is active, and queries then answer false instead
    // of failing.
    EXPECT_EQ(NavMesh::active(), nullptr);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vec3(0, 0, 5), 5, hit));
}

}  // namespace
}  // namespace eng::test
