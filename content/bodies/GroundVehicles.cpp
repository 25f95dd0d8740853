/*
 * Builds the car and the five buses as object trees: a tagged root, one drawn body, physics from
 * VehicleKit and named points for exhaust, gun and camera. Each mesh is built once and shared,
 * while the character's colours arrive through the material list. For a bus, the character's table
 * index picks a row of kBusShapes, and that row sizes the mesh, the collider, the wheels and the
 * points together. The front faces positive z.
 */
#include "content/bodies/GroundVehicles.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/CharacterSkins.h"
#include "content/bodies/VehicleKit.h"
#include "content/city/Layers.h"
#include "engine/render/MeshBuilder.h"

#include <array>
#include <map>

namespace content {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Vec3;

const Color kW = Color::White();

/// Car shell: slot 0 paint, 1 trim, 2 glass, 3 lights.
eng::MeshPtr CarMesh() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        b.RoundedBox({2.0f, 0.7f, 4.6f}, 0.2f, kW, eng::Pose({0, 0.75f, 0}));
        b.RoundedBox({1.7f, 0.55f, 2.2f}, 0.2f, kW, eng::Pose({0, 1.35f, -0.3f}));
        // Each NewSubMesh opens the next material slot, so the order of these blocks has to match
        // the material list that MakeCar passes.
        b.NewSubMesh();
        b.Box({2.05f, 0.25f, 0.3f}, kW, eng::Pose({0, 0.5f, 2.3f}));   // bumpers
        b.Box({2.05f, 0.25f, 0.3f}, kW, eng::Pose({0, 0.5f, -2.3f}));
        b.Box({1.6f, 0.08f, 0.5f}, kW, eng::Pose({0, 1.2f, -2.2f}));   // spoiler
        b.NewSubMesh();
        b.Box({1.6f, 0.45f, 2.0f}, kW, eng::Pose({0, 1.38f, -0.3f}, {0, 0, 0}, {1.0f, 1.0f, 1.02f}));
        b.NewSubMesh();
        for (float side : {-0.7f, 0.7f}) {
            b.Box({0.4f, 0.15f, 0.05f}, kW, eng::Pose({side, 0.85f, 2.31f}));
            // The tail lights share the headlights' sub-mesh and therefore their material; the red
            // is carried by the vertex colour.
            b.Box({0.4f, 0.12f, 0.05f}, Color{1, 0.2f, 0.1f}, eng::Pose({side, 0.85f, -2.31f}));
        }
        return b.Build("Car");
    }();
    return mesh;
}

struct BusShape {
    float length, height, width;
    bool doubleDeck, hood, fins, slopedFront;
};
constexpr std::array<BusShape, 5> kBusShapes{{
    {10.5f, 3.1f, 2.5f, false, false, false, false},  // city bus
    {10.0f, 4.3f, 2.5f, true, false, false, false},   // double-decker
    {12.0f, 3.3f, 2.5f, false, false, false, true},   // coach
    {9.0f, 3.0f, 2.6f, false, true, false, false},    // armoured hauler
    {11.0f, 3.2f, 2.6f, false, false, true, true},    // featured bus
}};

eng::MeshPtr BusMesh(int shape) {
    static std::map<int, eng::MeshPtr> cache;
    // A shape asked for the first time inserts a null pointer here, which is what lets the build
    // below run. The reference points into the map, so assigning `mesh` at the end fills the
    // cache.
    eng::MeshPtr& mesh = cache[shape];
    if (mesh) return mesh;
    const BusShape& s = kBusShapes[static_cast<size_t>(shape)];
    // A hood takes 2 m from the body and pushes it back 1 m, so the tail stays in place. The 9 m
    // hauler gets a 7 m body from z -4.5 to 2.5, and its hood reaches from 2.3 to 4.5, overlapping
    // the body by 0.2 m.
    const float bodyLen = s.hood ? s.length - 2.0f : s.length;
    const float bodyZ = s.hood ? -1.0f : 0.0f;
    MeshBuilder b;
    // The body starts 0.5 m above the ground and ends at `height`: 3.1 gives a 2.6 m box centred
    // at 1.8.
    b.RoundedBox({s.width, s.height - 0.5f, bodyLen}, 0.25f, kW, eng::Pose({0, 0.5f + (s.height - 0.5f) * 0.5f, bodyZ}));
    if (s.hood) b.RoundedBox({s.width * 0.9f, 1.3f, 2.2f}, 0.2f, kW, eng::Pose({0, 1.15f, s.length * 0.5f - 1.1f}));
    if (s.slopedFront) b.Wedge({s.width, 1.0f, 1.2f}, kW, eng::Pose({0, s.height + 0.0f, bodyLen * 0.5f - 0.6f}, {0, 180, 0}));
    b.NewSubMesh();
    // Slightly wider than the body, so it stands 2.5 cm proud on each side and does not share a
    // plane with the paint.
    b.Box({s.width + 0.05f, 0.35f, bodyLen * 0.96f}, kW, eng::Pose({0, 1.0f, bodyZ}));  // stripe
    if (s.fins)
        for (float side : {-1.0f, 1.0f}) b.Wedge({0.15f, 1.2f, 2.5f}, kW, eng::Pose({side * s.width * 0.45f, s.height + 0.6f, -bodyLen * 0.35f}));
    b.NewSubMesh();
    const int decks = s.doubleDeck ? 2 : 1;
    for (int d = 0; d < decks; ++d) {
        // One row of windows at 2.2 m, and a second at 3.9 m on the double-decker.
        const float y = 2.2f + static_cast<float>(d) * 1.7f;
        b.Box({s.width + 0.04f, 0.9f, bodyLen * 0.8f}, kW, eng::Pose({0, y, bodyZ - bodyLen * 0.05f}));
    }
    b.Box({s.width * 0.85f, 1.1f, 0.05f}, kW, eng::Pose({0, 2.2f, bodyZ + bodyLen * 0.5f + 0.01f}));  // windscreen
    b.NewSubMesh();
    // Placed by the full length and not by the body's, so the hauler's lights sit on the nose of
    // its hood while the windscreen stays at the body's front.
    for (float side : {-0.8f, 0.8f}) b.Box({0.35f, 0.2f, 0.05f}, kW, eng::Pose({side, 0.9f, s.length * 0.5f + 0.02f}));
    mesh = b.Build("Bus" + std::to_string(shape));
    return mesh;
}

}  // namespace

eng::GameObject& MakeCar(int character) {
    const SkinMaterials& m = SkinMaterialsOf(character);
    eng::GameObject& root = BodyKit::Root("Car", "Player", Layers::Player);
    BodyKit::Part("Body", root.transform(), CarMesh(), {m.primary, m.secondary, m.glass, m.glow});
    // The body first: wheels look for their car's rigid body when they wake.
    VehicleKit::AddBody(root, {2.0f, 1.3f, 4.6f}, {0, 0.95f, 0}, 1200.0f);
    VehicleKit::AddWheels(root, 0.95f, 1.45f, -1.45f, 0.4f, 0.4f, m);
    BodyKit::Point("NitroExhaust", root.transform(), {0.5f, 0.45f, -2.45f}, {0, 180, 0});
    BodyKit::Point("MiniGun", root.transform(), {0, 1.7f, 0.4f});
    BodyKit::Point("CameraTarget", root.transform(), {0, 1.2f, 0});
    return root;
}

eng::GameObject& MakeBus(int character) {
    const SkinMaterials& m = SkinMaterialsOf(character);
    // The same clamped index that SkinMaterialsOf uses, so shape and colours fall back to the same
    // character.
    const int shape = &SkinOf(character) - kCharacterSkins.data();
    const BusShape& s = kBusShapes[static_cast<size_t>(shape)];
    eng::GameObject& root = BodyKit::Root("Bus", "Player", Layers::Player);
    // Slot 1 holds the stripe and fins here and takes the accent, where the car's bumpers and
    // spoiler take the secondary colour.
    BodyKit::Part("Body", root.transform(), BusMesh(shape), {m.primary, m.accent, m.glass, m.glow});
    // Spans the full length around z = 0, so the hauler's hood is covered too. As with the car,
    // this goes before AddWheels.
    VehicleKit::AddBody(root, {s.width, s.height - 0.5f, s.length}, {0, 0.5f + (s.height - 0.5f) * 0.5f, 0}, 4000.0f);
    VehicleKit::AddWheels(root, s.width * 0.42f, s.length * 0.32f, -s.length * 0.32f, 0.55f, 0.55f, m);
    // Sits 0.1 m behind the tail and is turned half round, so its forward axis points backwards.
    BodyKit::Point("NitroExhaust", root.transform(), {0.8f, 0.6f, -s.length * 0.5f - 0.1f}, {0, 180, 0});
    BodyKit::Point("MiniGun", root.transform(), {0, s.height + 0.3f, s.length * 0.25f});
    BodyKit::Point("CameraTarget", root.transform(), {0, s.height * 0.6f, 0});
    return root;
}

}  // namespace content
