// A mesh collider on a body that moves: moving triangles do not collide with triangle ground
// (the city's streets are meshes), so a mesh not marked convex falls back to its hull, says so,
// and lands on the street like the convex one instead of dropping through it.
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

/// A unit cube as triangles, centred on the object.
void SetCubeMesh(MeshCollider& mesh) {
    std::vector<Vec3> v;
    for (int i = 0; i < 8; ++i) v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    const std::vector<int> faces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                    2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    ASSERT_TRUE(mesh.SetMesh(v, faces));
}

struct MovingMeshCase {
    const char* name;
    bool convex;
    bool warns;
};

class MovingMesh : public EngineTest, public ::testing::WithParamInterface<MovingMeshCase> {};

TEST_P(MovingMesh, LandsOnATriangleStreetAndOnlyATriangleMeshIsWarnedAbout) {
    GameObject& street = GameObject::Create("Street");
    street.transform().SetPosition({0, -0.5f, 0});
    street.transform().SetLocalScale({20, 1, 20});
    SetCubeMesh(street.AddComponent<MeshCollider>());
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().SetPosition({0, 3, 0});
    auto& mesh = crate.AddComponent<MeshCollider>();
    SetCubeMesh(mesh);
    mesh.SetConvex(GetParam().convex);
    crate.AddComponent<Rigidbody>();

    RunFor(3.0);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.1f) << "the cube rests on the street, not under it";
    EXPECT_EQ(Log::CapturedContains("MeshCollider on \"Crate\" is not convex but its body moves", LogLevel::Warning),
              GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(Table, MovingMesh,
                         ::testing::Values(MovingMeshCase{"TrianglesFallBackToTheirHull", false, true},
                                           MovingMeshCase{"AConvexMeshIsUsedAsItIs", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::test
