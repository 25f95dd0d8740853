/*
 * Builds the pickups, portals, loose props and stunt ramp, a fresh object tree on each call around
 * meshes that are made once and shared. Pickups, gates and the nitro station are trigger volumes
 * on kinematic bodies, the props are solid boxes on dynamic ones, and the ramp is fixed ground
 * with a trigger child. Roots sit at ground level, so drawn parts and colliders are raised
 * separately and their heights have to be changed together.
 */
#include "content/bodies/Pickups.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/Spin.h"
#include "content/city/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/behaviours/Spinners.h"

namespace content {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Vec3;

// Emits half the base colour at full alpha: gold's {1.0, 0.78, 0.15} glows at {0.5, 0.39, 0.075}.
eng::MaterialPtr Glowing(const Color& c, const char* name) {
    auto m = eng::Material::Create(c, name);
    m->emission = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1};
    return m;
}

// One material serves every coin, so recolouring it on one coin recolours them all.
const eng::MaterialPtr& Gold() {
    static const auto m = Glowing({1.0f, 0.78f, 0.15f}, "Gold");
    return m;
}

/// A pickup root: trigger sphere and a kinematic body, so it hears whatever drives through.
eng::GameObject& PickupRoot(const char* name, const char* tag, float radius, const Vec3& center) {
    eng::GameObject& root = BodyKit::Root(name, tag, Layers::Pickup);
    auto& s = root.AddComponent<eng::SphereCollider>();
    s.SetRadius(radius);
    s.SetCenter(center);
    s.SetTrigger(true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return root;
}

eng::GameObject& Gate(const char* name, const char* tag, const Color& glow, const Color& swirl) {
    // The static meshes are built on the first call and then serve both portals, so nothing taken
    // from the arguments may go into them. They stay white, and the colours come from the
    // materials made below on each call. The 90 degrees about X stand the flat ring upright, with
    // its opening along Z.
    static const eng::MeshPtr ring = MeshBuilder().Torus(3.0f, 0.35f, Color::White(), eng::Pose({0, 0, 0}, {90, 0, 0}), 32, 10).Build("GateRing");
    static const eng::MeshPtr disc = MeshBuilder().Cylinder(2.7f, 0.05f, Color::White(), eng::Pose({0, 0, 0}, {90, 0, 0}), 24).Build("GateDisc");
    eng::GameObject& root = BodyKit::Root(name, tag, Layers::Pickup);
    BodyKit::Part("Ring", root.transform(), ring, {Glowing(glow, name)}, {0, 3.4f, 0});
    auto swirlMat = eng::Material::Create({swirl.r, swirl.g, swirl.b, 0.6f}, std::string(name) + "Swirl");
    swirlMat->emission = swirl;
    auto& d = BodyKit::Part("Swirl", root.transform(), disc, {swirlMat}, {0, 3.4f, 0});
    auto& spin = d.AddComponent<Spin>();
    spin.axis = {0, 1, 0};
    spin.degreesPerSecond = 120.0f;
    auto& box = root.AddComponent<eng::BoxCollider>();
    // Only 1.5 deep, so the trigger fires close to the ring's plane; in height it runs from 0.15
    // to 6.65.
    box.SetSize({5.5f, 6.5f, 1.5f});
    box.SetCenter({0, 3.4f, 0});
    box.SetTrigger(true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return root;
}

}  // namespace

eng::GameObject& MakeCoin() {
    static const eng::MeshPtr mesh = MeshBuilder().Cylinder(0.6f, 0.12f, Color::White(), eng::Pose({0, 0, 0}, {90, 0, 0}), 20).Build("Coin");
    // The sphere is centred on the drawn coin and spans heights 0.3 to 2.1, wider than the 0.6
    // radius face, so a near miss still collects it.
    eng::GameObject& root = PickupRoot("Coin", "Coin", 0.9f, {0, 1.2f, 0});
    // A coin turns 100 degrees a second about the vertical, whatever it was tilted to.
    BodyKit::Part("Face", root.transform(), mesh, {Gold()}, {0, 1.2f, 0}).AddComponent<game::Rotate>();
    return root;
}

eng::GameObject& MakeDiamond() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        // The two cones meet base to base at y = 0: this one is flipped and fills -0.9 to 0, the
        // next fills 0 to 0.4. Changing a height means moving that cone's centre by half the
        // change, and both need the same radius and side count or the seam shows.
        b.Cone(0.6f, 0.9f, Color::White(), eng::Pose({0, -0.45f, 0}, {180, 0, 0}), 6);
        b.Cone(0.6f, 0.4f, Color::White(), eng::Pose({0, 0.2f, 0}), 6);
        return b.Build("Diamond");
    }();
    static const auto blue = Glowing({0.3f, 0.8f, 1.0f}, "Diamond");
    eng::GameObject& root = PickupRoot("Diamond", "Diamond", 0.9f, {0, 1.3f, 0});
    BodyKit::Part("Gem", root.transform(), mesh, {blue}, {0, 1.3f, 0}).AddComponent<game::RotatorX>().rotationVelocityZ = 120.0f;
    return root;
}

eng::GameObject& MakeHealthPortal() { return Gate("HealthPortal", "Health", {0.2f, 1.0f, 0.4f}, {0.5f, 1.0f, 0.6f}); }

eng::GameObject& MakeTeleportPortal() { return Gate("TeleportPortal", "TeleportToDesert", {1.0f, 0.6f, 0.2f}, {0.9f, 0.4f, 1.0f}); }

eng::GameObject& MakeNitroStation() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        b.Box({8.0f, 0.3f, 5.0f}, Color{0.5f, 0.5f, 0.55f}, eng::Pose({0, 0.15f, 0}));  // island
        // Posts run from the island's top at 0.3 up to 5.3, ending inside the canopy, whose
        // underside is at 5.15, so no gap shows.
        for (float x : {-3.5f, 3.5f}) b.Box({0.3f, 5.0f, 0.3f}, Color{0.8f, 0.8f, 0.8f}, eng::Pose({x, 2.8f, 0}));
        b.Box({9.0f, 0.5f, 6.0f}, Color{0.15f, 0.45f, 0.95f}, eng::Pose({0, 5.4f, 0}));  // canopy
        for (float x : {-1.5f, 1.5f}) b.RoundedBox({0.9f, 1.8f, 0.7f}, 0.1f, Color{0.9f, 0.2f, 0.15f}, eng::Pose({x, 1.2f, 0}));
        return b.Build("NitroStation");
    }();
    static const auto paint = eng::Material::Create(Color::White(), "NitroStation");
    eng::GameObject& root = BodyKit::Root("NitroStation", "NosFillingStation", Layers::Pickup);
    BodyKit::Part("Station", root.transform(), mesh, {paint});
    auto& box = root.AddComponent<eng::BoxCollider>();
    // Reaches 1 m past the island at each end and 1.5 m past each long side, so a vehicle
    // alongside the pumps is already inside. This trigger is the station's one collider; posts and
    // pumps block nothing.
    box.SetSize({10.0f, 4.0f, 8.0f});
    box.SetCenter({0, 2.0f, 0});
    box.SetTrigger(true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return root;
}

eng::GameObject& MakeMiniGunPickup() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        b.RoundedBox({1.6f, 1.0f, 1.0f}, 0.15f, Color{0.95f, 0.5f, 0.1f}, eng::Pose({0, 0, 0}));
        // The turn about Z lays the barrels along X. Each is 1.4 long and centred at 0.9, so it
        // runs from 0.2 inside the crate to 1.6, which is also the radius of the trigger sphere
        // below.
        for (float y : {-0.2f, 0.0f, 0.2f}) b.Cylinder(0.08f, 1.4f, Color{0.2f, 0.2f, 0.22f}, eng::Pose({0.9f, y, 0}, {0, 0, 90}), 8);
        return b.Build("MiniGunCrate");
    }();
    static const auto paint = Glowing({1.0f, 0.6f, 0.2f}, "MiniGunCrate");
    eng::GameObject& root = PickupRoot("MiniGunPickup", "MiniGunParticle", 1.6f, {0, 1.6f, 0});
    auto& crate = BodyKit::Part("Crate", root.transform(), mesh, {paint}, {0, 1.6f, 0});
    crate.AddComponent<Spin>().degreesPerSecond = 90.0f;
    return root;
}

namespace {

/// A loose prop: solid box collider, dynamic body of `mass`, tag "Vehicle" so the grab takes it.
eng::GameObject& Throwable(const char* name, const eng::MeshPtr& mesh, const eng::MaterialPtr& paint, const Vec3& size,
                           float mass) {
    eng::GameObject& root = BodyKit::Root(name, "Vehicle", Layers::Vehicle);
    BodyKit::Part("Body", root.transform(), mesh, {paint});
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.SetSize(size);
    // Lifts the box by half its height so that it stands on the root's origin; meshes passed in
    // must therefore have their base at y = 0. For the parked car, 1.8 high, the centre is 0.9 and
    // the box ends level with the roof.
    box.SetCenter({0, size.y * 0.5f, 0});
    root.AddComponent<eng::Rigidbody>().SetMass(mass);
    return root;
}

}  // namespace

eng::GameObject& MakeParkedCar(int paint) {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        b.RoundedBox({2.0f, 0.8f, 4.4f}, 0.15f, Color::White(), eng::Pose({0, 0.75f, 0}));
        b.RoundedBox({1.7f, 0.7f, 2.2f}, 0.2f, Color{0.55f, 0.75f, 0.9f}, eng::Pose({0, 1.45f, -0.2f}));
        for (float x : {-0.95f, 0.95f})
            for (float z : {-1.4f, 1.4f}) b.Cylinder(0.38f, 0.3f, Color{0.1f, 0.1f, 0.1f}, eng::Pose({x, 0.38f, z}, {0, 0, 90}), 12);
        return b.Build("ParkedCar");
    }();
    static const Color paints[] = {{0.8f, 0.15f, 0.12f}, {0.15f, 0.35f, 0.8f}, {0.9f, 0.8f, 0.2f}, {0.2f, 0.6f, 0.3f}};
    // Wraps any number onto the four paints. C++ keeps the sign in %, hence the added 4: -1
    // becomes 3, the green, and 5 becomes 1, the blue. Both 4s must follow the length of the
    // table.
    const Color& c = paints[static_cast<size_t>(((paint % 4) + 4) % 4)];
    return Throwable("ParkedCar", mesh, eng::Material::Create(c, "ParkedCar"), {2.0f, 1.8f, 4.4f}, 1200.0f);
}

eng::GameObject& MakeCrate() {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        b.Box({1.6f, 1.6f, 1.6f}, Color{0.6f, 0.42f, 0.22f}, eng::Pose({0, 0.8f, 0}));
        // The bands stick out 0.05 beyond the collider on each side, so they can sink slightly
        // into a neighbouring crate.
        b.Box({1.7f, 0.2f, 1.7f}, Color{0.4f, 0.27f, 0.12f}, eng::Pose({0, 1.5f, 0}));
        b.Box({1.7f, 0.2f, 1.7f}, Color{0.4f, 0.27f, 0.12f}, eng::Pose({0, 0.1f, 0}));
        return b.Build("Crate");
    }();
    static const auto paint = eng::Material::Create(Color::White(), "Crate");
    return Throwable("Crate", mesh, paint, {1.6f, 1.6f, 1.6f}, 300.0f);
}

eng::GameObject& MakeStuntRamp() {
    static const eng::MeshPtr wedge = MeshBuilder().Wedge({1, 1, 1}).Build("StuntRamp");
    static const auto paint = eng::Material::Create({0.95f, 0.55f, 0.15f}, "StuntRamp");
    eng::GameObject& root = BodyKit::Root("StuntRamp", "Ground", Layers::Ground);
    eng::GameObject& body = BodyKit::Part("Wedge", root.transform(), wedge, {paint});
    body.transform().SetLocalScale({8, 3, 14});
    // Its own triangles, so wheels and feet roll up the slope instead of meeting a box.
    std::vector<int> indices(wedge->indices.begin(), wedge->indices.end());
    // The collider sits on the scaled child and takes the unit wedge's own points, so the one
    // scale sizes both the drawing and the slope.
    body.AddComponent<eng::MeshCollider>().SetMesh(wedge->positions, indices);
    eng::GameObject& lip = BodyKit::Point("RampTrigger", body.transform(), {0, 0.9f, 0.45f});
    // Point copied the Ground layer from the wedge, so the trigger's own layer has to be set after
    // it is created.
    lip.layer = Layers::Pickup;
    lip.tag = "Ramps";
    auto& trigger = lip.AddComponent<eng::BoxCollider>();
    // Measured in wedge units, since the lip inherits the 8, 3, 14 scale: the trigger comes out 8
    // wide, 1.8 high and 2.8 long, centred 2.7 up and 6.3 forward.
    trigger.SetSize({1.0f, 0.6f, 0.2f});
    trigger.SetTrigger(true);
    return root;
}

}  // namespace content
