/*
 * Makes everything the race shows and touches outside the cars: sky, light and fog, a set of
 * repeating road pieces, and one invisible solid road. The drawn pieces carry no colliders, so
 * looks and collision are separate and must agree on height 0 and on the barrier positions. Meshes
 * are built once and shared, while materials are made anew for each road, which is how day and
 * night differ on the same geometry. Each piece holds every kind of scenery and shows one, chosen
 * again whenever the stream lays the piece anew.
 */
#include "content/highway/HighwayWorld.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"
#include "packages/highway/RoadStream.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content::highway {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Pose;
using eng::Vec3;

// Geometry is built in plain white so that colour comes from the materials; the cached meshes can
// then serve both day and night.
const Color kW = Color::White();
// Must match the branches of SceneryMesh and the "Scenery" children made in BuildRoad. A kind
// without a child would leave its pieces bare, since ShowScenery hides all the others.
constexpr int kSceneryKinds = 3;

/// The materials of the road and its scenery, by day or by night.
struct Palette {
    eng::MaterialPtr asphalt, paint, concrete, grass, metal, lampHead, pool, trunk, leaves, wall, window, roof, billboard, hill;
};

// Returns fresh materials on each call, so the night changes below never reach a palette made for
// day.
Palette MakePalette(bool night) {
    auto m = [](Color c, const char* name) { return eng::Material::Create(c, name); };
    Palette p;
    p.asphalt = m({0.22f, 0.23f, 0.25f}, "Asphalt");
    p.paint = m({0.92f, 0.92f, 0.88f}, "LanePaint");
    p.concrete = m({0.7f, 0.69f, 0.66f}, "Barrier");
    p.grass = m({0.3f, 0.52f, 0.22f}, "Verge");
    p.metal = m({0.55f, 0.57f, 0.6f}, "LampPost");
    p.lampHead = m({1.0f, 0.92f, 0.7f}, "LampHead");
    p.trunk = m({0.4f, 0.27f, 0.16f}, "Trunk");
    p.leaves = m({0.18f, 0.42f, 0.18f}, "Leaves");
    p.wall = m({0.78f, 0.74f, 0.68f}, "Wall");
    p.window = m({0.25f, 0.35f, 0.45f}, "Windows");
    p.roof = m({0.45f, 0.3f, 0.26f}, "Roof");
    p.billboard = m({0.98f, 0.62f, 0.12f}, "Billboard");
    p.hill = m({0.36f, 0.5f, 0.3f}, "Hill");
    // Alpha 0 here; the night branch gives it its visible tint, and only night roads draw the
    // pools.
    p.pool = m({1.0f, 0.85f, 0.55f, 0.0f}, "LampPool");
    if (night) {
        // The lamps and what glows carry the picture; the markings catch the light.
        p.lampHead->emission = {1.0f, 0.85f, 0.55f, 1};
        p.paint->emission = {0.35f, 0.35f, 0.32f, 1};
        p.window->emission = {0.9f, 0.75f, 0.4f, 1};
        p.billboard->emission = {0.8f, 0.45f, 0.08f, 1};
        p.pool->color = {1.0f, 0.82f, 0.5f, 0.22f};
        p.pool->shader = eng::ShaderKind::Unlit;
    } else {
        p.lampHead->emission = {0.1f, 0.1f, 0.08f, 1};
    }
    return p;
}

/// Slot 0 asphalt, 1 paint, 2 concrete, 3 grass, 4 metal, 5 lamp heads.
eng::MeshPtr RoadPieceMesh() {
    // Built on first use and then shared by every piece. The submesh order is the slot order
    // BuildRoad's material list follows, so the two must change together.
    static const eng::MeshPtr mesh = [] {
        const float L = kPieceLength;
        MeshBuilder b;
        // The slab is 0.1 thick and centred at -0.05, which puts its top at 0, level with the
        // solid road.
        b.Box({kBarrierX * 2 + 1.2f, 0.1f, L}, kW, Pose({0, -0.05f, 0}));
        b.NewSubMesh();
        // Dashes are 3 m long every 10 m, the first from 1.5 to 4.5 m past the piece's edge. The
        // rhythm runs on evenly across a joint only if the piece length is a multiple of 10.
        for (float x : {-kLaneWidth, 0.0f, kLaneWidth})
            for (float z = -L * 0.5f + 1.5f; z < L * 0.5f; z += 10.0f) b.Box({0.15f, 0.02f, 3.0f}, kW, Pose({x, 0.01f, z + 1.5f}));
        for (float x : {-kLaneWidth * 2 - 0.3f, kLaneWidth * 2 + 0.3f}) b.Box({0.18f, 0.02f, L}, kW, Pose({x, 0.01f, 0}));
        b.NewSubMesh();
        for (float side : {-1.0f, 1.0f}) {
            // A jersey barrier: a wide foot and a narrow top.
            b.Box({0.7f, 0.35f, L}, kW, Pose({side * (kBarrierX + 0.35f), 0.175f, 0}));
            // The top part spans 0.35 to 0.95 in height, standing exactly on the foot.
            b.Box({0.35f, 0.6f, L}, kW, Pose({side * (kBarrierX + 0.35f), 0.65f, 0}));
        }
        b.NewSubMesh();
        // The verge begins at the outer edge of the barrier's foot, 0.1 beyond the asphalt, so the
        // foot covers the gap. Its top lies at -0.07, below the road surface.
        for (float side : {-1.0f, 1.0f}) b.Box({240.0f, 0.1f, L}, kW, Pose({side * (kBarrierX + 0.7f + 120.0f), -0.12f, 0}));
        b.NewSubMesh();
        for (float side : {-1.0f, 1.0f}) {
            // The post stands outside the barrier. Multiplying by side turns the arm inwards on
            // both edges, and the lamp head hangs 3 m in from the post.
            const float x = side * (kBarrierX + 0.9f);
            b.Cylinder(0.12f, 9.0f, kW, Pose({x, 4.5f, 0}), 8);
            b.Box({3.2f, 0.14f, 0.14f}, kW, Pose({x - side * 1.5f, 8.9f, 0}));
        }
        b.NewSubMesh();
        for (float side : {-1.0f, 1.0f}) b.Box({0.9f, 0.18f, 0.4f}, kW, Pose({side * (kBarrierX + 0.9f - 3.0f), 8.8f, 0}));
        return b.Build("RoadPiece");
    }();
    return mesh;
}

/// Light pools under the lamps (night only).
eng::MeshPtr LampPoolMesh() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        // At 0.03 the pools lie just above the lane paint, whose top is at 0.02, so the surfaces
        // do not flicker through each other.
        for (float side : {-1.0f, 1.0f}) b.Plane({7.0f, 9.0f}, kW, Pose({side * (kBarrierX - 3.0f), 0.03f, 0}));
        return b.Build("LampPools");
    }();
    return mesh;
}

/// Scenery of one kind along a piece: 0 woods, 1 a town, 2 open fields with hills and a billboard.
/// Slot 0 trunks or walls, 1 leaves or windows, 2 roofs or billboard, 3 hills.
eng::MeshPtr SceneryMesh(int kind) {
    // One entry per kind, filled on first request; kind must be from 0 to kSceneryKinds - 1, as
    // the index is not checked.
    static std::vector<eng::MeshPtr> cache(kSceneryKinds);
    eng::MeshPtr& mesh = cache[static_cast<size_t>(kind)];
    if (mesh) return mesh;
    const float L = kPieceLength;
    MeshBuilder b;
    // A fixed seed for each kind gives the same layout on every run. Adding or reordering rnd
    // calls moves everything placed after them.
    uint32_t r = 1234u + static_cast<uint32_t>(kind) * 977u;
    auto rnd = [&r](float lo, float hi) {
        r = r * 1664525u + 1013904223u;
        // The shift keeps the upper 24 bits, which a float holds exactly, so the fraction runs
        // from 0 to just under 1.
        return lo + (hi - lo) * static_cast<float>(r >> 8) / static_cast<float>(1u << 24);
    };
    if (kind == 0) {
        // Here y is the tree's scale, not a height; the trunk and crown passes both read it, which
        // keeps each crown on its own trunk.
        std::vector<Vec3> trees;
        for (int i = 0; i < 26; ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            trees.push_back({side * rnd(13.0f, 70.0f), rnd(0.8f, 1.4f), rnd(-L * 0.5f, L * 0.5f)});
        }
        for (const Vec3& t : trees) b.Cylinder(0.3f * t.y, 2.4f * t.y, kW, Pose({t.x, 1.2f * t.y, t.z}), 6);
        b.NewSubMesh();
        for (const Vec3& t : trees) b.Cone(2.0f * t.y, 6.0f * t.y, kW, Pose({t.x, 4.8f * t.y, t.z}), 7);
        // Woods have no roofs, so slot 2 is left empty to keep the hill in slot 3.
        b.NewSubMesh();
        b.NewSubMesh();
        // A stretched sphere sunk below the ground, so that only its upper part shows as a hill.
        b.Sphere(1.0f, kW, Pose({-110, -8, 0}, {0, 0, 0}, {45, 26, 40}), 10);
    } else if (kind == 1) {
        struct House {
            float x, z, w, h, d;
        };
        std::vector<House> houses;
        // Houses are at most 12 m deep and their centres at least 14 m apart, which leaves 2 m or
        // more between neighbours.
        for (float side : {-1.0f, 1.0f})
            for (float z = -L * 0.5f + 8.0f; z < L * 0.5f; z += rnd(14.0f, 22.0f))
                houses.push_back({side * rnd(22.0f, 40.0f), z, rnd(7, 12), rnd(6, 22), rnd(8, 12)});
        for (const House& h : houses) b.Box({h.w, h.h, h.d}, kW, Pose({h.x, h.h * 0.5f, h.z}));
        b.NewSubMesh();
        // Window bands sit every 3 m from height 2 up to 1 m below the top: a 10 m house gets them
        // at 2, 5 and 8. They are 0.05 wider than the wall, so they stand out on the sides facing
        // along x.
        for (const House& h : houses)
            for (float y = 2.0f; y < h.h - 1.0f; y += 3.0f)
                b.Box({h.w + 0.05f, 1.1f, h.d * 0.8f}, kW, Pose({h.x, y, h.z}));
        b.NewSubMesh();
        for (const House& h : houses) b.Box({h.w + 0.4f, 0.4f, h.d + 0.4f}, kW, Pose({h.x, h.h + 0.2f, h.z}));
        // Opens an empty hill slot, so the town also has the four slots its material list expects.
        b.NewSubMesh();
    } else {
        // A low board, its top under the chase camera: one at the height of the lamps came up
        // behind the score panel as the car closed in on it.
        b.Cylinder(0.25f, 2.0f, kW, Pose({-18, 1.0f, -4}), 6);
        b.Cylinder(0.25f, 2.0f, kW, Pose({-18, 1.0f, 4}), 6);
        b.NewSubMesh();
        b.NewSubMesh();
        // The board spans 1.2 to 3.6 in height and overlaps the 2 m posts that carry it.
        b.Box({0.4f, 2.4f, 11.0f}, kW, Pose({-18, 2.4f, 0}));
        b.NewSubMesh();
        b.Sphere(1.0f, kW, Pose({90, -10, -10}, {0, 0, 0}, {50, 30, 45}), 10);
        b.Sphere(1.0f, kW, Pose({-95, -14, 20}, {0, 0, 0}, {60, 34, 50}), 10);
    }
    mesh = b.Build("Scenery" + std::to_string(kind));
    return mesh;
}

eng::GameObject& Draw(const std::string& name, eng::Transform& parent, eng::MeshPtr mesh, std::vector<eng::MaterialPtr> mats,
                      bool shadows = true) {
    eng::GameObject& go = BodyKit::Part(name, parent, std::move(mesh), std::move(mats));
    if (auto* r = go.GetComponent<eng::MeshRenderer>()) r->castShadows = shadows;
    return go;
}

/// Shows the scenery of the kind that comes up for the `laid`-th piece laid (hashing keeps the
/// order from repeating every few pieces).
void ShowScenery(eng::Transform& piece, int laid) {
    // Unsigned arithmetic wraps, which the hash relies on. Pieces 0 to 5 come out as kinds 0, 0,
    // 2, 0, 2, 1: woods, woods, fields, woods, fields, town.
    const uint32_t h = static_cast<uint32_t>(laid) * 2654435761u;
    const int kind = static_cast<int>((h >> 13) % kSceneryKinds);
    for (int k = 0; k < kSceneryKinds; ++k)
        if (eng::Transform* s = piece.Find("Scenery" + std::to_string(k))) s->gameObject().SetActive(k == kind);
}

}  // namespace

// Adds one light to the scene and overwrites the global render settings. The fog is complete at
// 97% of the view distance, which the race camera also uses as its far plane, so the road fades
// out before it is cut off.
void ApplyTimeOfDay(bool night) {
    eng::GameObject& sun = eng::GameObject::Create(night ? "Moon" : "Sun");
    auto& light = sun.AddComponent<eng::Light>();
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogStartDistance = kViewDistance * 0.45f;
    eng::RenderSettings::fogEndDistance = kViewDistance * 0.97f;
    if (night) {
        const Color top{0.01f, 0.015f, 0.05f}, horizon{0.08f, 0.07f, 0.16f}, below{0.02f, 0.02f, 0.04f};
        eng::RenderSettings::skybox = eng::SkyMaterials::DayGradient(top, horizon, below);
        eng::RenderSettings::ambientLight = {0.16f, 0.17f, 0.26f};
        // Fog takes the horizon's colour, by night as by day, so distant road melts into the sky
        // instead of ending in a visible edge.
        eng::RenderSettings::fogColor = horizon;
        sun.transform().SetEulerAngles({35.0f, 150.0f, 0.0f});
        light.color = {0.55f, 0.65f, 0.95f};
        light.intensity = 0.35f;
        light.shadowStrength = 0.4f;
    } else {
        const Color top{0.22f, 0.45f, 0.85f}, horizon{0.78f, 0.84f, 0.92f}, below{0.4f, 0.45f, 0.35f};
        eng::RenderSettings::skybox = eng::SkyMaterials::DayGradient(top, horizon, below);
        eng::RenderSettings::ambientLight = {0.42f, 0.45f, 0.52f};
        eng::RenderSettings::fogColor = horizon;
        sun.transform().SetEulerAngles({42.0f, -30.0f, 0.0f});
        light.intensity = 1.1f;
    }
}

// The beam is two flat tinted planes fixed to the car, not a light source. They reach from 2.5 m
// ahead to 18.5 and 10.5 m, and the shorter one lies 1 cm higher so the two do not flicker where
// they overlap. Mesh and material are shared by every car given a beam.
void AddHeadlightBeam(eng::GameObject& car) {
    static const eng::MeshPtr beam = [] {
        MeshBuilder b;
        b.Plane({4.2f, 16.0f}, kW, Pose({0, 0.04f, 10.5f}));
        b.Plane({2.6f, 8.0f}, kW, Pose({0, 0.05f, 6.5f}));
        return b.Build("HeadlightBeam");
    }();
    static const eng::MaterialPtr light = [] {
        eng::MaterialPtr m = eng::Material::Create({1.0f, 0.95f, 0.8f, 0.16f}, "HeadlightBeam");
        m->shader = eng::ShaderKind::Unlit;
        return m;
    }();
    Draw("HeadlightBeam", car.transform(), beam, {light}, false);
}

// Fills the stream with its drawn pieces first, then gives it the solid road. Everything hangs
// under the stream's own transform.
void BuildRoad(::highway::RoadStream& stream, bool night) {
    const Palette p = MakePalette(night);
    eng::Transform& root = stream.transform();
    for (int i = 0; i < kPieceCount; ++i) {
        eng::GameObject& piece = eng::GameObject::Create("RoadPiece" + std::to_string(i), root);
        piece.layer = Layers::Ground;
        // Piece 0 lies one length behind the origin and piece 1 is centred on it, so there is
        // already road behind the car at the start.
        piece.transform().SetPosition({0, 0, (static_cast<float>(i) - 1.0f) * kPieceLength});
        Draw("Road", piece.transform(), RoadPieceMesh(), {p.asphalt, p.paint, p.concrete, p.grass, p.metal, p.lampHead}, false);
        if (night) Draw("LampPools", piece.transform(), LampPoolMesh(), {p.pool}, false);
        Draw("Scenery0", piece.transform(), SceneryMesh(0), {p.trunk, p.leaves, p.roof, p.hill});
        Draw("Scenery1", piece.transform(), SceneryMesh(1), {p.wall, p.window, p.roof, p.hill});
        Draw("Scenery2", piece.transform(), SceneryMesh(2), {p.metal, p.leaves, p.billboard, p.hill});
        ShowScenery(piece.transform(), i);
        stream.pieces.emplace_back(piece.transform());
    }
    stream.pieceLength = kPieceLength;
    // The first pieces used the numbers 0 to kPieceCount - 1; the offset carries the sequence on
    // from there instead of replaying it.
    stream.onLaid = [](eng::Transform& piece, int laid) { ShowScenery(piece, laid + kPieceCount); };

    // The solid road: one long flat ground and the two barriers, the same all along. The ground
    // is a triangle grid, whose ray hits are exact (the wheels ride on rays); a box this long
    // answers rays centimetres off. The barriers are boxes of one cell each.
    eng::GameObject& solid = eng::GameObject::Create("RoadSolid", root);
    solid.layer = Layers::Ground;
    solid.tag = "Ground";
    constexpr float kSolidLength = 1400.0f, kCell = 20.0f, kHalfWidth = kBarrierX + 30.0f;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    // The 0.1 margin keeps float rounding from adding a sliver of a cell at the far end; the rows
    // are 1400 / 20 = 70.
    for (float z = -kSolidLength * 0.5f; z < kSolidLength * 0.5f - 0.1f; z += kCell)
        for (float x = -kHalfWidth; x < kHalfWidth - 0.1f; x += kCell) {
            // The last column is cut at the edge: a half width of 39 would give columns from -39,
            // -19, 1 and 21, the last only 18 wide.
            const float x1 = std::min(x + kCell, kHalfWidth);
            const int first = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), {{x, 0, z}, {x, 0, z + kCell}, {x1, 0, z + kCell}, {x1, 0, z}});
            // Both triangles wind so that the cross product of their edges points up, towards the
            // wheels; keep this order if the corners change.
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    solid.AddComponent<eng::MeshCollider>().SetMesh(std::move(vertices), std::move(indices));
    // Starting half a cell in, the boxes meet end to end and cover the same 1400 m as the ground.
    // They are as wide as the drawn foot but 1.6 high, taller than the 0.95 barrier that is seen.
    for (float z = -kSolidLength * 0.5f + kCell * 0.5f; z < kSolidLength * 0.5f; z += kCell)
        for (float side : {-1.0f, 1.0f}) {
            auto& wall = solid.AddComponent<eng::BoxCollider>();
            wall.SetSize({0.7f, 1.6f, kCell});
            wall.SetCenter({side * (kBarrierX + 0.35f), 0.8f, z});
        }
    stream.solid = solid.transform();
    stream.solidRecentre = 400.0f;
}

}  // namespace content::highway
