/*
 * Builds the meshes and materials of cars, enemy car, beam and dragon from primitives, on first
 * request, and then hands out the same shared pointers. Traffic cars are driven by a table of
 * proportions per kind, which both CarShell and CarSize read, so shape and reported size stay in
 * step. A shell's submeshes and the list from CarMaterials are matched by position and must change
 * together. Since the assets are shared, changing a returned mesh or material changes it for every
 * user.
 */
#include "content/traffic/TrafficArt.h"

#include "engine/render/MeshBuilder.h"

#include <array>
#include <map>
#include <string>

namespace content::TrafficArt {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Pose;
using eng::Vec3;

// White vertices leave the colour to the material in that slot; parts with a fixed colour of their
// own pass it instead.
const Color kW = Color::White();

struct Shape {
    Vec3 body;         // width, height, length of the lower body
    Vec3 cabin;        // width, height, length of the cabin
    float cabinZ;      // cabin centre along the car
    bool roofSign, lightBar, bed;
};

Shape ShapeOf(CarKind kind) {
    switch (kind) {
        case CarKind::PoliceSedan: return {{1.9f, 0.65f, 4.5f}, {1.6f, 0.55f, 2.2f}, -0.2f, false, true, false};
        case CarKind::PoliceSuv: return {{2.0f, 0.9f, 4.7f}, {1.85f, 0.75f, 2.9f}, -0.5f, false, true, false};
        case CarKind::Sedan: return {{1.9f, 0.65f, 4.4f}, {1.6f, 0.55f, 2.2f}, -0.2f, false, false, false};
        case CarKind::Hatchback: return {{1.8f, 0.7f, 3.8f}, {1.6f, 0.6f, 2.0f}, -0.6f, false, false, false};
        case CarKind::Taxi: return {{1.9f, 0.65f, 4.5f}, {1.6f, 0.55f, 2.2f}, -0.2f, true, false, false};
        case CarKind::Van: return {{2.0f, 1.0f, 4.9f}, {1.95f, 1.0f, 3.8f}, -0.5f, false, false, false};
        case CarKind::Pickup: return {{1.95f, 0.8f, 5.0f}, {1.8f, 0.7f, 1.8f}, 0.4f, false, false, true};
    }
    // Reached by a value outside the enum; it gets the sedan's proportions.
    return {{1.9f, 0.65f, 4.4f}, {1.6f, 0.55f, 2.2f}, -0.2f, false, false, false};
}

}  // namespace

eng::Vec3 CarSize(CarKind kind) {
    const Shape s = ShapeOf(kind);
    // Returned as x width, y height, z length. The extra 0.3 m is added to the height: a sedan
    // gives 0.65 + 0.55 + 0.3 = 1.5 m.
    return {s.body.x, s.body.y + s.cabin.y + 0.3f, s.body.z};
}

eng::MeshPtr CarShell(CarKind kind) {
    static std::map<CarKind, eng::MeshPtr> cache;
    // A reference into the cache: the first call for a kind finds it null, and the assignment at
    // the end fills the map entry itself.
    eng::MeshPtr& mesh = cache[kind];
    if (mesh) return mesh;
    const Shape s = ShapeOf(kind);
    const float floor = 0.0f;  // the body's bottom sits at hub height
    // The cabin is sunk 5 cm into the body so no gap shows between them. For a sedan the body
    // centre is at 0.325 and the cabin centre at 0.875.
    const float bodyY = floor + s.body.y * 0.5f, cabinY = floor + s.body.y + s.cabin.y * 0.5f - 0.05f;
    MeshBuilder b;
    b.RoundedBox(s.body, 0.18f, kW, Pose({0, bodyY, 0}));
    b.RoundedBox(s.cabin, 0.15f, kW, Pose({0, cabinY, s.cabinZ}));
    // Each NewSubMesh moves on to the next material slot, so the order here has to stay paint,
    // trim, glass, lights.
    b.NewSubMesh();
    b.Box({s.body.x + 0.05f, 0.22f, 0.25f}, kW, Pose({0, floor + 0.15f, s.body.z * 0.5f}));  // bumpers
    b.Box({s.body.x + 0.05f, 0.22f, 0.25f}, kW, Pose({0, floor + 0.15f, -s.body.z * 0.5f}));
    // The pickup's bed is a dark slab over the rear, 1.9 m long and centred 1.4 m behind the
    // middle, standing 7 cm above the body's top.
    if (s.bed) b.Box({s.body.x - 0.2f, 0.1f, s.body.z * 0.38f}, Color{0.3f, 0.3f, 0.3f}, Pose({0, floor + s.body.y + 0.02f, -s.body.z * 0.28f}));
    if (s.roofSign) b.Box({0.8f, 0.3f, 0.35f}, Color{1, 0.95f, 0.6f}, Pose({0, cabinY + s.cabin.y * 0.5f + 0.15f, s.cabinZ}));
    b.NewSubMesh();
    // Slightly wider than the cabin, so the glass stands out 1.5 cm on each side; being shorter,
    // it stays inside the cabin at front and back.
    b.Box({s.cabin.x + 0.03f, s.cabin.y * 0.7f, s.cabin.z * 0.92f}, kW, Pose({0, cabinY + 0.03f, s.cabinZ}));
    b.NewSubMesh();
    // Lamps sit 1 cm beyond the body's ends, white at the front (+z) and red at the back.
    for (float side : {-0.65f, 0.65f}) {
        b.Box({0.38f, 0.14f, 0.05f}, kW, Pose({side, floor + s.body.y * 0.7f, s.body.z * 0.5f + 0.01f}));
        b.Box({0.38f, 0.12f, 0.05f}, Color{1, 0.15f, 0.1f}, Pose({side, floor + s.body.y * 0.7f, -s.body.z * 0.5f - 0.01f}));
    }
    if (s.lightBar) {
        b.Box({0.55f, 0.18f, 0.3f}, Color{1, 0.1f, 0.1f}, Pose({-0.3f, cabinY + s.cabin.y * 0.5f + 0.1f, s.cabinZ}));
        b.Box({0.55f, 0.18f, 0.3f}, Color{0.1f, 0.3f, 1}, Pose({0.3f, cabinY + s.cabin.y * 0.5f + 0.1f, s.cabinZ}));
    }
    mesh = b.Build("TrafficCar" + std::to_string(static_cast<int>(kind)));
    return mesh;
}

std::vector<eng::MaterialPtr> CarMaterials(const eng::Color& paint) {
    static std::map<std::array<float, 3>, std::vector<eng::MaterialPtr>> cache;
    // Keyed by red, green and blue alone: two paints that differ only in alpha share the materials
    // made for the first.
    auto& m = cache[{paint.r, paint.g, paint.b}];
    // A new map entry is an empty vector, which marks a paint not made yet.
    if (!m.empty()) return m;
    // Trim, glass and lights are made once for all paints, so a new paint adds just one material.
    static const eng::MaterialPtr trim = eng::Material::Create({0.18f, 0.18f, 0.2f}, "TrafficTrim");
    static const eng::MaterialPtr glass = eng::Material::Create({0.35f, 0.5f, 0.65f}, "TrafficGlass");
    static const eng::MaterialPtr lights = [] {
        auto l = eng::Material::Create(Color::White(), "TrafficLights");
        l->emission = Color{0.9f, 0.85f, 0.7f};
        // The glowing parts cast no shadows.
        l->castsShadows = false;
        return l;
    }();
    m = {eng::Material::Create(paint, "TrafficPaint"), trim, glass, lights};
    return m;
}

const std::vector<eng::Color>& Paints() {
    static const std::vector<eng::Color> paints{
        {0.75f, 0.12f, 0.1f}, {0.1f, 0.3f, 0.7f}, {0.92f, 0.92f, 0.9f}, {0.12f, 0.12f, 0.14f},
        {0.2f, 0.55f, 0.25f}, {0.85f, 0.6f, 0.1f}, {0.55f, 0.56f, 0.6f}, {0.45f, 0.2f, 0.5f},
    };
    return paints;
}

eng::MaterialPtr VertexColoured() {
    // White, so the colours stored in the vertices show unchanged.
    static const eng::MaterialPtr m = eng::Material::Create(Color::White(), "PopulationVertexColour");
    return m;
}

eng::MeshPtr EnemyCarMesh() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        const Color armour{0.16f, 0.16f, 0.18f}, red{0.8f, 0.1f, 0.05f}, tyre{0.06f, 0.06f, 0.06f};
        b.RoundedBox({2.3f, 0.9f, 4.8f}, 0.15f, armour, Pose({0, -0.15f, 0}));
        b.Wedge({2.1f, 0.6f, 2.2f}, armour, Pose({0, 0.6f, 0.6f}, {0, 180, 0}));
        b.Box({1.9f, 0.55f, 1.8f}, armour, Pose({0, 0.57f, -0.9f}));
        b.Box({2.35f, 0.12f, 4.0f}, red, Pose({0, 0.05f, 0}));                 // stripe
        b.Cylinder(0.18f, 1.2f, red, Pose({0, 1.05f, 0.2f}, {90, 0, 0}), 10);   // the laser's barrel
        // Wheels of radius 0.5 centred at y = -0.5 touch y = -1, which MakeEnemyCar's agent offset
        // of one metre relies on. The turn about z lays each cylinder's axis across the car.
        for (float x : {-1.1f, 1.1f})
            for (float z : {-1.5f, 1.5f}) b.Cylinder(0.5f, 0.4f, tyre, Pose({x, -0.5f, z}, {0, 0, 90}), 12);
        return b.Build("EnemyCar");
    }();
    return mesh;
}

eng::MeshPtr BeamMesh() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        // Centred half a metre forward so the bar runs from z = 0 to 1; scaling z then lengthens
        // it away from the muzzle and not backwards.
        b.Box({0.12f, 0.12f, 1.0f}, kW, Pose({0, 0, 0.5f}));
        return b.Build("LaserBeam");
    }();
    return mesh;
}

eng::MaterialPtr BeamMaterial() {
    static const eng::MaterialPtr m = [] {
        auto mat = eng::Material::Create({1, 0.2f, 0.15f}, "LaserBeam");
        mat->emission = Color{1.0f, 0.15f, 0.1f};
        mat->castsShadows = false;
        return mat;
    }();
    return m;
}

eng::MeshPtr DragonBody() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        const Color scale{0.25f, 0.45f, 0.2f}, belly{0.7f, 0.6f, 0.3f}, eye{1, 0.8f, 0.1f};
        // The dragon faces +z: head and neck lie on that side, and the tail cone points towards
        // -z.
        b.Capsule(1.1f, 7.0f, scale, Pose({0, 0, 0}, {90, 0, 0}), 12, 4);             // body along z
        b.Capsule(0.7f, 2.6f, belly, Pose({0, -0.4f, 0.5f}, {90, 0, 0}), 10, 3);
        b.Capsule(0.5f, 3.0f, scale, Pose({0, 0.9f, 4.2f}, {60, 0, 0}), 10, 3);        // neck
        b.RoundedBox({1.1f, 0.9f, 1.8f}, 0.3f, scale, Pose({0, 1.9f, 5.4f}));           // head
        for (float x : {-0.35f, 0.35f}) b.Sphere(0.14f, eye, Pose({x, 2.15f, 6.2f}), 8, 5);
        b.Cone(0.55f, 5.0f, scale, Pose({0, 0, -5.5f}, {-90, 0, 0}), 10);               // tail
        return b.Build("Dragon");
    }();
    return mesh;
}

eng::MeshPtr DragonWing() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        const Color membrane{0.45f, 0.15f, 0.12f};
        // The inner panel spans x = 0 to 6, which puts the wing's root at the origin, so a turn
        // about z swings it from the shoulder.
        b.Box({6.0f, 0.15f, 3.2f}, membrane, Pose({3.0f, 0, 0}));
        // The outer panel overlaps the inner one slightly, so the angled joint shows no gap.
        b.Box({3.0f, 0.12f, 2.0f}, membrane, Pose({7.2f, 0, -0.6f}, {0, 15, 0}));
        return b.Build("DragonWing");
    }();
    return mesh;
}

}  // namespace content::TrafficArt
