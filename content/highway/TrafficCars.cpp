/*
 * Makes the traffic vehicles, each from a mesh, a paint, a collider, a kinematic body, a driving
 * component and a damage receiver. Meshes and materials are created on first use and kept in
 * statics, so later vehicles share them. The order of the submeshes in ShapeMesh must match the
 * material list in MakeTrafficCar, or parts take the wrong material.
 */
#include "content/highway/TrafficCars.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/combat/PowerEffects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/DamageManager.h"
#include "packages/highway/TrafficCar.h"

#include <array>
#include <vector>

namespace content::highway {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Pose;

// The size feeds the mesh, the collider and the half extents given to TrafficCar, so a change here
// reaches all three.
struct Shape {
    const char* name;
    eng::Vec3 size;  ///< the body's box: width, height, length
    float mass;
};
// The index is the variant number. ShapeMesh and the lane change speed test for 0, 1 and 2
// directly, so reordering the rows means changing those tests too.
constexpr std::array<Shape, kTrafficVariants> kShapes{{
    {"Saloon", {1.9f, 1.45f, 4.4f}, 1300.0f},
    {"Van", {2.1f, 2.3f, 5.2f}, 2200.0f},
    {"Lorry", {2.5f, 3.4f, 9.0f}, 9000.0f},
}};

const Color kWhite = Color::White();

/// Slot 0 paint, 1 dark trim and tyres, 2 glass, 3 head lights, 4 tail lights.
eng::MeshPtr ShapeMesh(int variant) {
    static std::array<eng::MeshPtr, kTrafficVariants> cache;
    // A reference into the cache, so assigning the built mesh at the end also stores it for the
    // next call.
    eng::MeshPtr& mesh = cache[static_cast<size_t>(variant)];
    if (mesh) return mesh;
    const Shape& s = kShapes[static_cast<size_t>(variant)];
    const float w = s.size.x, h = s.size.y, l = s.size.z;
    MeshBuilder b;
    if (variant == 0) {
        // The origin is on the ground, with the front towards +z. The hull spans heights 0.3 to
        // 1.0 and the cabin starts at 0.925, so they overlap and leave no gap.
        b.RoundedBox({w, 0.7f, l}, 0.2f, kWhite, Pose({0, 0.65f, 0}));
        b.RoundedBox({w * 0.86f, 0.55f, l * 0.5f}, 0.18f, kWhite, Pose({0, 1.2f, -0.2f}));
    } else if (variant == 1) {
        // Keeps 0.35 clear below and still tops out at h: for the van, 1.95 high around 1.325 ends
        // at 2.3.
        b.RoundedBox({w, h - 0.35f, l}, 0.25f, kWhite, Pose({0, 0.35f + (h - 0.35f) * 0.5f, 0}));
    } else {
        // With a length of 9, the box runs from -4.4 to 2.2 and the cab from 2.5 to 4.5, leaving a
        // gap of 0.3 between them.
        b.RoundedBox({w, h - 0.5f, l - 2.4f}, 0.15f, kWhite, Pose({0, 0.5f + (h - 0.5f) * 0.5f, -1.1f}));  // box
        b.RoundedBox({w * 0.95f, 2.3f, 2.0f}, 0.2f, kWhite, Pose({0, 1.6f, l * 0.5f - 1.0f}));              // cab
    }
    b.NewSubMesh();
    b.Box({w + 0.04f, 0.25f, l + 0.06f}, kWhite, Pose({0, 0.38f, 0}));  // skirt and bumpers
    for (float z : {l * 0.32f, -l * 0.32f})
        for (float x : {-w * 0.45f, w * 0.45f}) b.Cylinder(0.38f, 0.3f, kWhite, Pose({x, 0.38f, z}, {0, 0, 90}), 10);
    b.NewSubMesh();
    if (variant == 0) b.Box({w * 0.8f, 0.42f, l * 0.46f}, kWhite, Pose({0, 1.22f, -0.2f}, {0, 0, 0}, {1.04f, 1, 1.02f}));
    else b.Box({w * 0.85f, 0.7f, 0.05f}, kWhite, Pose({0, h - (variant == 1 ? 0.75f : 1.3f), l * 0.5f + 0.01f}));
    b.NewSubMesh();
    // Set 0.03 beyond the body's end, so the lamp's inner face clears it by 0.005 and the surfaces
    // do not flicker against each other.
    for (float x : {-w * 0.35f, w * 0.35f}) b.Box({0.4f, 0.16f, 0.05f}, kWhite, Pose({x, 0.75f, l * 0.5f + 0.03f}));
    b.NewSubMesh();
    for (float x : {-w * 0.38f, w * 0.38f}) b.Box({0.42f, 0.18f, 0.05f}, kWhite, Pose({x, 0.8f, -l * 0.5f - 0.03f}));
    mesh = b.Build(s.name);
    return mesh;
}

const std::vector<eng::MaterialPtr>& Paints() {
    static const std::vector<eng::MaterialPtr> paints = [] {
        std::vector<eng::MaterialPtr> out;
        for (Color c : {Color{0.85f, 0.85f, 0.88f}, Color{0.12f, 0.13f, 0.16f}, Color{0.75f, 0.12f, 0.1f}, Color{0.15f, 0.3f, 0.7f},
                        Color{0.95f, 0.75f, 0.15f}, Color{0.2f, 0.55f, 0.3f}, Color{0.55f, 0.55f, 0.6f}})
            out.push_back(eng::Material::Create(c, "TrafficPaint"));
        return out;
    }();
    return paints;
}

struct Trim {
    eng::MaterialPtr dark, glass, head, tail;
};
const Trim& Trims() {
    static const Trim t = [] {
        Trim out;
        out.dark = eng::Material::Create({0.08f, 0.08f, 0.09f}, "TrafficTrim");
        out.glass = eng::Material::Create({0.2f, 0.3f, 0.4f}, "TrafficGlass");
        out.head = eng::Material::Create({1, 1, 0.9f}, "TrafficHeadLight");
        out.head->emission = {0.9f, 0.9f, 0.75f, 1};
        out.tail = eng::Material::Create({0.9f, 0.1f, 0.05f}, "TrafficTailLight");
        out.tail->emission = {0.9f, 0.08f, 0.04f, 1};
        return out;
    }();
    return t;
}

}  // namespace

eng::GameObject& MakeTrafficCar(int variant) {
    // The remainder of a negative number is negative in C++, so it is shifted up and reduced
    // again: -1 becomes 2. Any int thus gives a valid index.
    variant = ((variant % kTrafficVariants) + kTrafficVariants) % kTrafficVariants;
    static int made = 0;  // walks the palette, so neighbours in the pool differ
    const Shape& s = kShapes[static_cast<size_t>(variant)];
    const Trim& trim = Trims();
    const auto& paints = Paints();
    // Steps of 3 through seven paints reach each one before repeating: seven saloons in a row take
    // 0, 3, 6, 2, 5, 1, 4.
    const eng::MaterialPtr& paint = paints[static_cast<size_t>(made++ * 3 + variant) % paints.size()];

    eng::GameObject& root = BodyKit::Root(std::string("Traffic") + s.name, "AIVehicle", Layers::Vehicle);
    BodyKit::Part("Body", root.transform(), ShapeMesh(variant), {paint, trim.dark, trim.glass, trim.head, trim.tail});
    auto& box = root.AddComponent<eng::BoxCollider>();
    // Lifts the underside 0.3 off the road while the top stays at the full height: the saloon's
    // collider is 1.15 high around 0.875, from 0.3 to 1.45.
    box.SetSize({s.size.x, s.size.y - 0.3f, s.size.z});
    box.SetCenter({0, 0.3f + (s.size.y - 0.3f) * 0.5f, 0});
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(s.mass);
    // A kinematic body is moved by code and not by forces or collisions, so the mass has no effect
    // on its motion while this is set.
    body.SetKinematic(true);
    body.SetUseGravity(false);

    auto& car = root.AddComponent<::highway::TrafficCar>();
    car.halfWidth = s.size.x * 0.5f;
    car.halfLength = s.size.z * 0.5f;
    // A lorry changes lanes slowly, as a lorry does.
    car.laneChangeSpeed = variant == 2 ? 1.4f : 2.2f;

    auto& receiver = root.AddComponent<game::DamageManager>();
    receiver.isHighwayTraffic = true;
    receiver.Effect = PowerEffects::SlamBurst();
    return root;
}

}  // namespace content::highway
