// Every primitive is a drawable, closed, outward-facing solid of the size asked for: these are
// the faults that show as holes, black faces or objects culled too early.
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <tuple>

namespace eng {
namespace {

// Builds each primitive from a table and puts the finished mesh through one parameterised test:
// valid data, unit normals, winding, closed edges, enclosed volume and bounds. A Case holds the
// build call with the size and volume it must give, so a new shape needs only a new row. The
// separate tests below cover what the table does not: submeshes, the one-sided plane, copying a
// part by pose, leaving out texture coordinates, and the messages of Mesh::Validate.
struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    Vec3 size;      ///< expected bounds size
    float volume;   ///< expected enclosed volume (0: open surface, not checked)
    // A fraction of the volume. Flat facets inside a curved surface enclose a little less than the
    // formula says: a 32-sided cylinder loses about 0.6 percent, well within 0.03. Flat-sided
    // shapes need room for rounding only.
    float volumeTolerance;
};

// GoogleTest prints a failing parameter through this operator; without it the output would be a
// dump of raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// Counter-clockwise, with an inward corner at (1, 1). Its area is 3 x 1 + 1 x 1 = 4, so a depth of
// 2 gives the volume of 8.
const std::array<Vec2, 6> kLShape{Vec2{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};

// The capsule's height of 3 includes its caps, which leaves a cylinder of 3 - 2 x 0.5 = 2 between
// them. A corner radius of 5 on a box of size 2 has to be limited to 1, which makes the unit ball.
// The torus is 2 x (2 + 0.5) = 5 wide. PosedParts reaches from -2 - 0.707, a corner of the turned
// box, to 2 + 0.5, hence 4.5 plus half the root of 2.
const Case kCases[] = {
    {"Box", [](MeshBuilder& b) { b.Box({2, 3, 4}); }, {2, 3, 4}, 24.0f, 0.001f},
    {"RoundedBox", [](MeshBuilder& b) { b.RoundedBox({2, 2, 2}, 0.5f); }, {2, 2, 2},
     // a unit cube swept by a 0.5 ball: 1 + 2r*3 + pi r^2 *3 + 4/3 pi r^3
     1.0f + 3.0f + Mathf::PI * 0.75f + 4.0f / 3.0f * Mathf::PI * 0.125f, 0.03f},
    {"RoundedBoxFullyRound", [](MeshBuilder& b) { b.RoundedBox({2, 2, 2}, 5.0f, Color::White(), Mat4(1), 6); }, {2, 2, 2}, 4.0f / 3.0f * Mathf::PI, 0.08f},
    {"Cylinder", [](MeshBuilder& b) { b.Cylinder(1, 2, Color::White(), Mat4(1), 32); }, {2, 2, 2}, 2.0f * Mathf::PI, 0.03f},
    {"Cone", [](MeshBuilder& b) { b.Cone(1, 3, Color::White(), Mat4(1), 32); }, {2, 3, 2}, Mathf::PI, 0.03f},
    {"Sphere", [](MeshBuilder& b) { b.Sphere(1, Color::White(), Mat4(1), 32, 16); }, {2, 2, 2}, 4.0f / 3.0f * Mathf::PI, 0.04f},
    {"Capsule", [](MeshBuilder& b) { b.Capsule(0.5f, 3, Color::White(), Mat4(1), 32, 8); }, {1, 3, 1}, Mathf::PI * 0.25f * 2.0f + 4.0f / 3.0f * Mathf::PI * 0.125f, 0.04f},
    {"Torus", [](MeshBuilder& b) { b.Torus(2, 0.5f, Color::White(), Mat4(1), 48, 24); }, {5, 1, 5}, 2.0f * Mathf::PI * Mathf::PI * 2.0f * 0.25f, 0.03f},
    {"Wedge", [](MeshBuilder& b) { b.Wedge({2, 1, 4}); }, {2, 1, 4}, 4.0f, 0.001f},
    {"ExtrudedL", [](MeshBuilder& b) { b.Extrude(kLShape, 2); }, {3, 2, 2}, 8.0f, 0.001f},
    {"ExtrudedLReversed", [](MeshBuilder& b) {
         // Reversed, the outline runs clockwise. Extrude must accept either direction, or this
         // solid would come out inside out with a negative volume.
         std::array<Vec2, 6> r = kLShape;
         std::reverse(r.begin(), r.end());
         b.Extrude(r, 2);
     }, {3, 2, 2}, 8.0f, 0.001f},
    {"MirroredMerge", [](MeshBuilder& b) {
         MeshBuilder part;
         part.Wedge({2, 1, 4});
         // A scale of -1 on one axis mirrors the part and with it the winding of its triangles.
         // Append has to turn them back, or they would face inward.
         b.Append(*part.Build(), Color::White(), Pose({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}));
     }, {2, 1, 4}, 4.0f, 0.001f},
    {"PosedParts", [](MeshBuilder& b) {
         // The two parts do not touch, so each stays closed by itself and their volumes simply add
         // up.
         b.Box({1, 1, 1}, Color::White(), Pose({-2, 0, 0}, {0, 45, 0}));
         b.Sphere(0.5f, Color::White(), Pose({2, 0, 0}), 32, 16);
     }, {4.5f + std::sqrt(2.0f) * 0.5f, 1, std::sqrt(2.0f)}, 1.0f + 4.0f / 3.0f * Mathf::PI * 0.125f, 0.03f},
};

class PrimitiveTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrimitiveTest, IsClosedConsistentAndTheRightSize) {
    const Case& c = GetParam();
    MeshBuilder b;
    c.build(b);
    const MeshPtr mesh = b.Build(c.name);
    // These two stop the test on failure, because the loops below use the indices to reach into
    // positions and normals without checking them.
    ASSERT_EQ(mesh->Validate(), "");
    ASSERT_GT(mesh->triangleCount(), 0);

    for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);

    // Each triangle faces where its vertex normals point.
    const auto& p = mesh->positions;
    const auto& idx = mesh->indices;
    int against = 0;
    for (size_t i = 0; i < idx.size(); i += 3) {
        // The winding decides which way this cross product points. Its length does not matter, as
        // only the sign of the dot product is used.
        const Vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
        const Vec3 n = mesh->normals[idx[i]] + mesh->normals[idx[i + 1]] + mesh->normals[idx[i + 2]];
        // A triangle with no area has a zero cross product, so it is counted as a fault too.
        if (glm::dot(face, n) <= 0) ++against;
    }
    EXPECT_EQ(against, 0) << "triangles wound against their normals";

    // Closed: after welding equal positions, every edge is shared by exactly two triangles,
    // once in each direction.
    std::map<std::tuple<long, long, long>, uint32_t> weld;
    // Vertices at a hard edge are stored once per face with different normals. Compared by raw
    // index, the edges of a sound box would look open.
    std::vector<uint32_t> id(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        // Rounding to steps of 0.0001 gives whole numbers that compare exactly, where the floats
        // of two matching corners may differ in their last bits.
        const auto key = std::make_tuple(std::lround(p[i].x * 1e4), std::lround(p[i].y * 1e4), std::lround(p[i].z * 1e4));
        // emplace leaves a known position alone and returns its number; a new one gets the next
        // number, counting from 0.
        id[i] = weld.emplace(key, static_cast<uint32_t>(weld.size())).first->second;
    }
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    // Edges are counted with their direction: a triangle a, b, c adds a to b, b to c and c to a,
    // the modulo closing the loop.
    for (size_t i = 0; i < idx.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++edges[{id[idx[i + k]], id[idx[i + (k + 1) % 3]]}];
    int open = 0;
    for (const auto& [e, count] : edges) {
        const auto back = edges.find({e.second, e.first});
        // A missing opposite edge means a hole or a neighbour wound the wrong way; a count above
        // one means faces lying double.
        if (count != 1 || back == edges.end() || back->second != 1) ++open;
    }
    EXPECT_EQ(open, 0) << "edges not shared by exactly one opposite triangle";

    // Outward and the right amount of space inside (divergence theorem).
    float volume = 0;
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of this
    // product. The parts outside the solid cancel, so the solid may stand anywhere, and one turned
    // inside out gives a negative sum.
    for (size_t i = 0; i < idx.size(); i += 3) volume += glm::dot(p[idx[i]], glm::cross(p[idx[i + 1]], p[idx[i + 2]])) / 6.0f;
    EXPECT_NEAR(volume, c.volume, c.volume * c.volumeTolerance + 1e-4f);

    const Bounds bounds = mesh->bounds();
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(bounds.size()[a], c.size[a], 1e-3f) << "axis " << a;
}

// GoogleTest builds test names from these, so each case name must be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilder, SubMeshesSplitTheIndicesForMaterialSlots) {
    MeshBuilder b;
    b.Box({1, 1, 1});
    b.NewSubMesh();
    b.Sphere(0.5f, Color::White(), Pose({0, 1, 0}));
    const MeshPtr m = b.Build("TwoSlots");
    ASSERT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->subMesh(0).indexStart, 0u);
    // A box has 6 faces of 2 triangles with 3 indices each, which makes 36. The sphere's range
    // must begin right there.
    EXPECT_EQ(m->subMesh(0).indexCount, 36u);
    EXPECT_EQ(m->subMesh(1).indexStart, 36u);
    EXPECT_EQ(m->subMesh(0).indexCount + m->subMesh(1).indexCount, m->indices.size());
    EXPECT_EQ(b.vertexCount(), 0) << "the builder starts empty again";
}

TEST(MeshBuilder, PlaneIsOneSidedFacingUp) {
    const MeshPtr m = MeshBuilder().Plane({10, 4}, Color::White(), Mat4(1), 3).Build();
    // Three segments each way give 9 cells of 2 triangles.
    EXPECT_EQ(m->triangleCount(), 18);
    EXPECT_NEAR(m->bounds().size().x, 10, 1e-4f);
    EXPECT_NEAR(m->bounds().size().z, 4, 1e-4f);
    for (size_t i = 0; i < m->indices.size(); i += 3) {
        const auto& p = m->positions;
        const Vec3 face = glm::cross(p[m->indices[i + 1]] - p[m->indices[i]], p[m->indices[i + 2]] - p[m->indices[i]]);
        EXPECT_GT(face.y, 0);
    }
}

TEST(MeshBuilder, APartCopiedInByPoseIsThePartBuiltWhereItStands) {
    // How a city's lamps and trees are made: one part built at the origin, copied to each foot.
    const Mat4 place = Pose({120, 0.2f, -340}, {0, 90, 0}, Vec3(1.3f));
    // Raising the cylinder by half its height puts its foot at the origin, so the pose names the
    // spot where the part stands.
    const MeshPtr part = MeshBuilder().Cylinder(0.25f, 3, Color{0.4f, 0.3f, 0.2f}, Pose({0, 1.5f, 0}), 6).Build("Trunk");
    const MeshPtr copied = MeshBuilder().Reserve(part->vertexCount(), static_cast<int>(part->indices.size()))
                               .Append(*part, Color::White(), place)
                               .Build("Copied");
    // The right-hand matrix applies first: the trunk is raised, then placed, just as Append places
    // a trunk that is already raised.
    const MeshPtr built = MeshBuilder().Cylinder(0.25f, 3, Color{0.4f, 0.3f, 0.2f}, place * Pose({0, 1.5f, 0}), 6).Build("Built");
    ASSERT_EQ(copied->vertexCount(), built->vertexCount());
    EXPECT_EQ(copied->indices, built->indices);
    for (size_t i = 0; i < built->positions.size(); ++i) {
        // Looser than the check on normals: near 340 neighbouring floats are already about 0.00003
        // apart.
        EXPECT_NEAR(glm::length(copied->positions[i] - built->positions[i]), 0, 1e-4f) << i;
        EXPECT_NEAR(glm::length(copied->normals[i] - built->normals[i]), 0, 1e-5f) << i;
        EXPECT_NEAR(copied->colors[i].r, 0.4f, 1e-6f);
    }
    EXPECT_EQ(built->positions.capacity(), built->positions.size()) << "a finished mesh keeps no spare room";
    EXPECT_EQ(built->indices.capacity(), built->indices.size());
}

TEST(MeshBuilder, WithoutUvsKeepsEverythingButTheTextureCoordinates) {
    MeshBuilder part;
    const MeshPtr box = part.Box({1, 2, 3}).Build();
    MeshBuilder b;
    // The appended box does carry texture coordinates, so the setting must hold for merged parts
    // as well as for built ones.
    b.WithoutUvs().Box({1, 2, 3}).Append(*box, Color::White(), Pose({5, 0, 0}));
    const MeshPtr m = b.Build("Plain");
    EXPECT_TRUE(m->uvs.empty());
    EXPECT_EQ(m->vertexCount(), 2 * box->vertexCount());
    EXPECT_EQ(m->normals.size(), m->positions.size());
    EXPECT_EQ(m->Validate(), "") << "a mesh without texture coordinates still draws";
    EXPECT_EQ(box->uvs.size(), box->positions.size()) << "builders keep them by default";
}

TEST(Mesh, ValidateNamesWhatIsWrong) {
    Mesh m;
    m.name = "Broken";
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.normals = {Vector3::up, Vector3::up, Vector3::up};
    // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
    m.indices = {0, 1, 3};
    EXPECT_NE(m.Validate().find("index 3"), std::string::npos) << m.Validate();
    m.indices = {0, 1, 2};
    m.normals.pop_back();
    EXPECT_NE(m.Validate().find("normals"), std::string::npos);
    // Rebuilds the normals from the triangles, which also brings back the one removed above.
    m.RecalculateNormals();
    EXPECT_EQ(m.Validate(), "");
    EXPECT_NEAR(m.bounds().size().y, 1, 1e-5f);
}

}  // namespace
}  // namespace eng
