/*
 * Assembles the drivable car from code-built meshes on top of the vehicle package's rig. The rig
 * comes first, because the wheel meshes are attached to the wheels it creates. Body, sound,
 * exhaust and gun are then added as children or components of the same car object. The exhaust
 * reads the shared boost flag through a pointer, and the gun fires tracers made by a prefab
 * factory.
 */
#include "content/garage/GarageCar.h"

#include "content/garage/GarageLayout.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "packages/vehicle/CarAudio.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/CarRig.h"
#include "packages/vehicle/ExhaustFlame.h"
#include "packages/weapons/Bullet.h"
#include "packages/weapons/WeaponController.h"

namespace content::garage {

// A plain global, so the pointers held by the exhaust and the boost stay valid whatever happens to
// the scene's objects.
bool gBoosting = false;

namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Pose;

// Makes one mesh with two material slots: painted parts first, glass second. The car is modelled
// with its nose towards +z, so the head lamps sit at z = 2.1 and the tail lamps at -2.1.
eng::MeshPtr CarBodyMesh() {
    const Color paint{0.85f, 0.18f, 0.12f}, dark{0.12f, 0.12f, 0.14f}, light{1.0f, 0.95f, 0.7f}, rear{0.9f, 0.1f, 0.1f};
    MeshBuilder b;
    b.RoundedBox({1.9f, 0.55f, 4.2f}, 0.18f, paint, Pose({0, 0.45f, 0}));                 // lower body
    b.RoundedBox({1.6f, 0.45f, 2.0f}, 0.15f, paint, Pose({0, 0.9f, -0.35f}));            // cabin frame
    b.Box({1.95f, 0.18f, 4.25f}, dark, Pose({0, 0.22f, 0}));                              // sills and bumpers
    for (float side : {-0.62f, 0.62f}) {
        b.Box({0.32f, 0.14f, 0.05f}, light, Pose({side, 0.55f, 2.1f}));                  // head lamps
        b.Box({0.32f, 0.12f, 0.05f}, rear, Pose({side, 0.55f, -2.1f}));                  // tail lamps
    }
    b.Box({1.7f, 0.06f, 0.35f}, dark, Pose({0, 0.95f, -2.0f}));                           // spoiler
    // Shapes added after this call go to the second slot, so any new painted part must be added
    // above it.
    b.NewSubMesh();  // slot 1: the glass
    b.Box({1.5f, 0.38f, 1.6f}, Color::White(), Pose({0, 0.98f, -0.3f}));
    return b.Build("GarageCarBody");
}

eng::MeshPtr WheelMesh() {
    MeshBuilder b;
    b.Cylinder(0.36f, 0.26f, {0.1f, 0.1f, 0.1f}, Pose({0, 0, 0}, {0, 0, 90}), 18);
    b.Cylinder(0.2f, 0.28f, {0.75f, 0.75f, 0.78f}, Pose({0, 0, 0}, {0, 0, 90}), 10);
    return b.Build("GarageWheel");
}

// Returns a recipe for a tracer, not a tracer: the lambda builds a new object each time it is
// called. At speed 160 and a lifetime of 1.5 seconds a tracer covers 240 units, enough for the 150
// from the start to the targets.
eng::Prefab Tracer() {
    // Static, so all tracers share one mesh and one material. It also lets the lambda use them
    // without a capture after this function has returned.
    static const eng::MeshPtr mesh = MeshBuilder().Box({0.08f, 0.08f, 0.9f}).Build("Tracer");
    static const eng::MaterialPtr glow = [] {
        auto m = eng::Material::Create({1.0f, 0.8f, 0.3f}, "Tracer");
        m->emission = {1.0f, 0.7f, 0.2f};
        m->castsShadows = false;
        return m;
    }();
    return {"Tracer", [] () -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("Tracer");
                auto& r = go.AddComponent<eng::MeshRenderer>();
                r.mesh = mesh;
                r.SetSharedMaterial(glow);
                r.castShadows = false;
                auto& b = go.AddComponent<weapons::Bullet>();
                b.speed = kBulletSpeed;
                b.lifetime = 1.5f;
                return go;
            }};
}

}  // namespace

eng::GameObject& BuildGarageCar(const eng::Vec3& at) {
    eng::GameObject& car = eng::GameObject::Create("GarageCar");
    car.tag = "Player";
    car.transform().SetPosition(at);
    vehicle::CarLayout layout;
    layout.handlingPreset = kCarHandlingPreset;
    // Creates the controller and its wheels; the loop below depends on both.
    vehicle::CarController& controller = vehicle::BuildCarRig(car, layout);

    eng::GameObject& body = eng::GameObject::Create("Body", car.transform());
    body.transform().SetLocalPosition({0, -0.1f, 0});
    auto& r = body.AddComponent<eng::MeshRenderer>();
    r.mesh = CarBodyMesh();
    // The order must match the mesh's slots: paint for slot 0, glass for slot 1.
    r.SetMaterials({eng::Material::Create(Color::White(), "CarPaint"), eng::Material::Create({0.35f, 0.55f, 0.7f, 0.9f}, "CarGlass")});

    // Wheel meshes follow the wheel colliders' poses; the rig made the colliders in this order.
    static const eng::MeshPtr wheel = WheelMesh();
    static const eng::MaterialPtr tyre = eng::Material::Create(Color::White(), "Tyre");
    for (int i = 0; i < static_cast<int>(controller.wheels().size()); ++i) {
        const vehicle::CarWheel& w = controller.wheels()[static_cast<size_t>(i)];
        eng::GameObject& m = eng::GameObject::Create(w.collider->gameObject().name + "Mesh", car.transform());
        auto& mr = m.AddComponent<eng::MeshRenderer>();
        mr.mesh = wheel;
        mr.SetSharedMaterial(tyre);
        // The index ties this mesh to the wheel it was named after, so the loop must follow the
        // controller's own wheel order.
        controller.SetWheelModel(i, &m.transform());
    }

    car.AddComponent<vehicle::CarAudio>();
    // Placed at z = -2.15, just behind the bumper, which ends at -2.125.
    vehicle::ExhaustFlame& flame = vehicle::ExhaustFlame::Create(car.transform(), {0.5f, 0.2f, -2.15f});
    flame.boostFlag = &gBoosting;

    eng::GameObject& gun = eng::GameObject::Create("Gun", car.transform());
    gun.transform().SetLocalPosition({0, 1.35f, 0.2f});
    auto& gr = gun.AddComponent<eng::MeshRenderer>();
    gr.mesh = MeshBuilder()
                  .Box({0.35f, 0.25f, 0.6f}, {0.2f, 0.2f, 0.22f})
                  .Cylinder(0.07f, 0.9f, {0.3f, 0.3f, 0.32f}, Pose({0, 0.02f, 0.7f}, {90, 0, 0}), 8)
                  .Build("RoofGun");
    gr.SetSharedMaterial(eng::Material::Create(Color::White(), "GunMetal"));
    eng::GameObject& muzzle = eng::GameObject::Create("Muzzle", gun.transform());
    // The barrel is 0.9 long and centred at z = 0.7, so it ends at 1.15. The muzzle sits 0.05 in
    // front of that, at the barrel's own height of 0.02.
    muzzle.transform().SetLocalPosition({0, 0.02f, 1.2f});
    eng::GameObject& flash = eng::GameObject::Create("Flash", muzzle.transform());
    auto& fr = flash.AddComponent<eng::MeshRenderer>();
    fr.mesh = MeshBuilder().Sphere(0.18f).Build("MuzzleFlash");
    auto flashMat = eng::Material::Create({1.0f, 0.85f, 0.4f}, "MuzzleFlash");
    flashMat->emission = {1.0f, 0.8f, 0.3f};
    fr.SetSharedMaterial(flashMat);
    fr.castShadows = false;

    auto& weapon = gun.AddComponent<weapons::WeaponController>();
    weapons::Weapon w;
    w.name = "RoofGun";
    w.fireRate = kGunFireRate;
    w.damage = kGunDamage;
    w.bullet = Tracer();
    w.poolSize = 24;
    w.muzzle = &muzzle.transform();
    w.flash = &flash;
    w.fireSound = eng::ClipSynth::LaserZap("RoofGunShot", 0.12f);
    // The list stores a copy of w, so every field has to be set before this line; later changes to
    // w would not reach the gun.
    weapon.weapons.push_back(w);
    // GarageSwitch rewrites this binding on each hand-over, so a different button has to be
    // changed there as well.
    weapon.fireButton = "Fire1";
    weapon.owner = &car;
    return car;
}

}  // namespace content::garage
