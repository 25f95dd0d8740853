/*
 * Builds the flying bodies out of primitive shapes, with no model files loaded. The helicopter,
 * spaceship and aeroplane each create a root, hang a hull and named child parts on it and then add
 * physics, while the flying car and bus take a finished ground vehicle and bolt wings, thruster
 * and rotors onto it. Hull meshes are made on first use and shared by later bodies, so a
 * character's look comes only from the materials passed along with them. Those material lists
 * follow the order of the mesh's submeshes, and the child names are the ones the body catalog
 * lists as attach points.
 */
#include "content/bodies/AirVehicles.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/CharacterSkins.h"
#include "content/bodies/GroundVehicles.h"
#include "content/bodies/Spin.h"
#include "content/bodies/VehicleKit.h"
#include "content/city/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"

namespace content {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Vec3;

// Every mesh in these builders uses this one vertex colour; differences between characters come
// from the materials.
const Color kW = Color::White();

// Two crossed bars and a small hub, lying flat so that the natural spin axis is Y. A new mesh is
// built on each call, unlike the shared hulls.
eng::MeshPtr Blade(float length, float width) {
    MeshBuilder b;
    b.Box({length, 0.06f, width}, kW);
    b.Box({width, 0.06f, length}, kW);
    b.Cylinder(0.2f, 0.3f, kW, eng::Mat4(1), 8);
    return b.Build("Blades");
}

// Speed is in degrees per second: 900 is two and a half turns a second. Callers pass Y as the axis
// because Blade lies flat across it.
void SpinPart(eng::GameObject& go, const Vec3& axis, float speed) {
    auto& s = go.AddComponent<Spin>();
    s.axis = axis;
    s.degreesPerSecond = speed;
}

// The shared nozzle has a base radius of 1 and is scaled evenly, so radius 0.7 also shortens its
// length from 1.2 to 0.84. It is pitched by -90 where the spaceship's nose cone uses +90, which
// points it to the rear.
eng::GameObject& Thruster(eng::Transform& parent, const SkinMaterials& m, const Vec3& at, float radius) {
    static const eng::MeshPtr nozzle = MeshBuilder().Cone(1.0f, 1.2f, kW, eng::Pose({0, 0, 0}, {-90, 0, 0}), 12).Build("Nozzle");
    auto& t = BodyKit::Part("Thruster", parent, nozzle, {m.glow}, at);
    t.transform().SetLocalScale(Vec3(radius));
    return t;
}

eng::GameObject& Wing(const char* name, eng::Transform& parent, const SkinMaterials& m, float side, const Vec3& at, float span) {
    static const eng::MeshPtr wing = MeshBuilder().Wedge({1.0f, 0.15f, 1.6f}, kW, eng::Pose({0.5f, 0, 0})).Build("Wing");
    auto& w = BodyKit::Part(name, parent, wing, {m.accent}, at);
    w.transform().SetLocalScale({side * span, 1, 1});
    return w;
}

}  // namespace

eng::GameObject& MakeHelicopter(int character) {
    const SkinMaterials& m = SkinMaterialsOf(character);
    // Built by the first call, whichever character that is for, and reused afterwards. Nothing
    // that depends on the character may go into it.
    static const eng::MeshPtr hull = [] {
        MeshBuilder b;
        b.Sphere(1.6f, kW, eng::Pose({0, 2.0f, 0.6f}, {0, 0, 0}, {1.0f, 0.9f, 1.4f}), 16, 10);
        b.Cylinder(0.35f, 6.0f, kW, eng::Pose({0, 2.3f, -3.5f}, {90, 0, 0}), 10);  // tail boom
        b.Box({0.1f, 1.4f, 1.0f}, kW, eng::Pose({0, 2.9f, -6.3f}));                  // fin
        b.NewSubMesh();
        for (float side : {-1.0f, 1.0f}) {
            b.Box({0.12f, 0.12f, 3.6f}, kW, eng::Pose({side * 1.1f, 0.15f, 0.5f}));  // skids
            b.Box({0.1f, 0.8f, 0.1f}, kW, eng::Pose({side * 1.1f, 0.6f, 1.4f}));
            b.Box({0.1f, 0.8f, 0.1f}, kW, eng::Pose({side * 1.1f, 0.6f, -0.4f}));
        }
        b.NewSubMesh();
        b.Sphere(1.2f, kW, eng::Pose({0, 2.3f, 1.6f}, {0, 0, 0}, {1.0f, 0.7f, 0.8f}), 12, 8);  // canopy
        return b.Build("HeliHull");
    }();
    eng::GameObject& root = BodyKit::Root("Helicopter", "Player", Layers::Player);
    // One material per submesh, in the order the hull opened them: fuselage, skids, canopy. A new
    // submesh needs its material at the same position.
    BodyKit::Part("Body", root.transform(), hull, {m.primary, m.dark, m.glass});
    // At 3.9 the blades clear the fuselage top (2.0 + 1.6 * 0.9 = 3.44), and their reach of 5 ends
    // at z = -4.5, ahead of the fin.
    auto& rotor = BodyKit::Part("Rotor", root.transform(), Blade(10.0f, 0.4f), {m.dark}, {0, 3.9f, 0.5f});
    SpinPart(rotor, {0, 1, 0}, 900.0f);
    auto& tail = BodyKit::Part("TailRotor", root.transform(), Blade(1.8f, 0.15f), {m.dark}, {0.3f, 2.9f, -6.3f});
    // Stands the flat blades upright beside the fin, whose centre has the same height and z.
    tail.transform().SetLocalEulerAngles({0, 0, 90});
    SpinPart(tail, {0, 1, 0}, 1400.0f);
    BodyKit::Point("GunPoint", root.transform(), {0, 1.0f, 2.8f});
    BodyKit::Point("CameraTarget", root.transform(), {0, 2.0f, 0});
    VehicleKit::AddBody(root, {3.0f, 3.2f, 5.0f}, {0, 1.8f, 0.3f}, 1500.0f, false);
    return root;
}

eng::GameObject& MakeSpaceship(int character) {
    const SkinMaterials& m = SkinMaterialsOf(character);
    static const eng::MeshPtr hull = [] {
        MeshBuilder b;
        b.Capsule(0.9f, 7.0f, kW, eng::Pose({0, 1.2f, 0}, {90, 0, 0}), 14, 4);
        b.Cone(0.9f, 2.0f, kW, eng::Pose({0, 1.2f, 4.3f}, {90, 0, 0}), 14);
        b.NewSubMesh();
        for (float side : {-1.0f, 1.0f}) {
            // Each wing runs from x = 0.6, inside the 0.9 radius fuselage, out to 4.6, where the
            // upright tip fins stand at 4.5.
            b.Wedge({4.0f, 0.2f, 3.5f}, kW, eng::Pose({side * 2.6f, 1.0f, -1.0f}, {0, 180, 0}));
            b.Box({0.25f, 1.6f, 1.2f}, kW, eng::Pose({side * 4.5f, 1.6f, -1.8f}));
        }
        b.NewSubMesh();
        b.Sphere(0.7f, kW, eng::Pose({0, 1.9f, 1.8f}, {0, 0, 0}, {1.0f, 0.6f, 1.6f}), 12, 8);
        return b.Build("SpaceshipHull");
    }();
    eng::GameObject& root = BodyKit::Root("Spaceship", "Player", Layers::Player);
    BodyKit::Part("Body", root.transform(), hull, {m.primary, m.accent, m.glass});
    Thruster(root.transform(), m, {0, 1.2f, -3.9f}, 0.7f);
    // The gun points sit at wing height, just behind the leading edge at z = 0.75.
    BodyKit::Point("LeftGun", root.transform(), {-3.2f, 1.0f, 0.6f});
    BodyKit::Point("RightGun", root.transform(), {3.2f, 1.0f, 0.6f});
    BodyKit::Point("CameraTarget", root.transform(), {0, 1.5f, 0});
    VehicleKit::AddBody(root, {9.0f, 2.4f, 9.0f}, {0, 1.2f, 0}, 2000.0f, false);
    return root;
}

eng::GameObject& MakeFlyingCar(int character) {
    const SkinMaterials& m = SkinMaterialsOf(character);
    // Wheels, collider and rigid body all come from MakeCar, so nothing physical is added below.
    // The name has to be replaced because the root arrives as a plain car.
    eng::GameObject& root = MakeCar(character);
    root.name = "FlyingCar";
    Wing("LeftWing", root.transform(), m, -1.0f, {-1.0f, 0.9f, -0.3f}, 2.4f);
    Wing("RightWing", root.transform(), m, 1.0f, {1.0f, 0.9f, -0.3f}, 2.4f);
    Thruster(root.transform(), m, {0, 0.8f, -2.5f}, 0.35f);
    return root;
}

eng::GameObject& MakeFlyingBus(int character) {
    const SkinMaterials& m = SkinMaterialsOf(character);
    eng::GameObject& root = MakeBus(character);
    root.name = "FlyingBus";
    Wing("LeftWing", root.transform(), m, -1.0f, {-1.3f, 2.0f, 0}, 4.0f);
    Wing("RightWing", root.transform(), m, 1.0f, {1.3f, 2.0f, 0}, 4.0f);
    // Each rotor reaches 2 units from its hub, so the front one covers z from 1.5 to 5.5 and the
    // rear one -5.5 to -1.5 without overlapping.
    for (float z : {3.5f, -3.5f}) {
        auto& r = BodyKit::Part(z > 0 ? "FrontRotor" : "RearRotor", root.transform(), Blade(4.0f, 0.3f), {m.dark}, {0, 3.6f, z});
        SpinPart(r, {0, 1, 0}, 1000.0f);
    }
    Thruster(root.transform(), m, {0, 1.5f, -5.7f}, 0.6f);
    return root;
}

// It belongs to no character, so it takes the neutral materials.
eng::GameObject& MakeAeroplane() {
    const SkinMaterials& m = NeutralMaterials();
    static const eng::MeshPtr hull = [] {
        MeshBuilder b;
        b.Capsule(1.8f, 24.0f, kW, eng::Pose({0, 2.5f, 0}, {90, 0, 0}), 16, 4);
        b.Box({30.0f, 0.4f, 4.0f}, kW, eng::Pose({0, 2.2f, 1.0f}));     // wings
        b.Box({10.0f, 0.3f, 2.5f}, kW, eng::Pose({0, 3.0f, -10.5f}));   // tailplane
        b.Box({0.3f, 4.0f, 3.0f}, kW, eng::Pose({0, 5.0f, -10.5f}));    // fin
        b.NewSubMesh();
        for (float side : {-1.0f, 1.0f}) b.Cylinder(0.8f, 3.5f, kW, eng::Pose({side * 6.0f, 1.6f, 2.5f}, {90, 0, 0}), 12);  // engines
        b.Box({1.6f, 2.4f, 0.1f}, kW, eng::Pose({1.85f, 2.5f, -6.0f}, {0, 90, 0}));  // the open side door
        return b.Build("Aeroplane");
    }();
    eng::GameObject& root = BodyKit::Root("Aeroplane", "Airplane", Layers::Default);
    BodyKit::Part("Body", root.transform(), hull, {m.primary, m.secondary});
    for (float side : {-1.0f, 1.0f}) {
        auto& p = BodyKit::Part(side < 0 ? "PropellerL" : "PropellerR", root.transform(), Blade(3.2f, 0.3f), {m.dark},
                                {side * 6.0f, 1.6f, 4.4f});
        // Tips the flat blades to face along the fuselage. They sit at z = 4.4, just ahead of the
        // engine fronts at 2.5 + 1.75 = 4.25.
        p.transform().SetLocalEulerAngles({90, 0, 0});
        SpinPart(p, {0, 1, 0}, 1200.0f);
    }
    BodyKit::Point("JumpDoor", root.transform(), {2.2f, 2.0f, -6.0f});
    BodyKit::Point("airplaneCamera", root.transform(), {12.0f, 6.0f, -14.0f}, {10, -30, 0});
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.SetSize({30.0f, 4.0f, 26.0f});
    box.SetCenter({0, 2.5f, 0});
    // Kinematic, so gravity and forces do not move it; whatever flies it has to set its motion.
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return root;
}

}  // namespace content
