/*
 * Builds the four flying bodies, places them around the spawn point and hands each, with its
 * camera, to TransformHandler. BuildLevelAirForms registers the flight axes and then runs one
 * builder per form. Each makes the body, passes it through MakeFlyable, adds what that form needs
 * (guns, rotors, turning wheels) and gives it a camera that follows the returned flight model.
 * Bodies and cameras are left inactive, so a form has to be switched on before it flies or draws.
 */
#include "content/level/LevelAirForms.h"

#include "content/bodies/AirVehicles.h"
#include "content/bodies/BodyKit.h"
#include "content/bodies/Spin.h"
#include "content/city/Layers.h"
#include "content/level/PlayerBody.h"
#include "content/level/SpaceClimb.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/AirGunAim.h"
#include "game/transform/CustomControllerDrone.h"
#include "game/transform/DroneParts.h"
#include "game/transform/TransformHandler.h"
#include "game/transform/wheelRotation.h"
#include "packages/weapons/WeaponController.h"

namespace content {
namespace {

using game::TransformHandler;

// Leaves the body inactive, so whatever a builder adds afterwards joins a body that is already
// switched off. The returned flight model is what the form's camera follows.
game::DroneMovement& MakeFlyable(eng::GameObject& body, const FlightTuning& tuning) {
    auto& flight = body.AddComponent<game::DroneMovement>();
    flight.maxSpeed = tuning.maxSpeed;
    flight.climbSpeed = tuning.climbSpeed;
    flight.yawSpeed = tuning.yawSpeed;
    body.AddComponent<game::CustomControllerDrone>();
    MakePlayerBody(body);
    body.SetActive(false);
    return flight;
}

/// The form's flight camera, drawn over the ground cameras while it flies.
eng::GameObject& FlightCameraFor(const char* name, game::DroneMovement& flight, float distance, float height) {
    // Depth 2 puts it above the vehicle camera, which BuildLevelForms sets to depth 1.
    eng::GameObject& rig = AirCameraRig(name, 2.0f).gameObject();
    auto& cam = rig.AddComponent<game::DroneCamera>();
    cam.drones.push_back(flight);
    cam.distance = distance;
    cam.height = height;
    cam.changeViewKey.clear();  // the level shows no view button, and a key must not act unseen
    rig.SetActive(false);
    return rig;
}

/// A laser bolt drawn along the muzzle for a blink after each shot.
eng::GameObject& Bolt(eng::Transform& muzzle, float length, const eng::Color& colour) {
    // The box is shifted half a unit forward, so it spans 0 to 1 along z and scaling z stretches
    // it away from the muzzle instead of both ways. One mesh serves every bolt; the material is
    // made per bolt because the colour is the caller's.
    static const eng::MeshPtr beam = eng::MeshBuilder().Box({0.18f, 0.18f, 1.0f}, eng::Color::White(), eng::Pose({0, 0, 0.5f})).Build("Bolt");
    eng::MaterialPtr glow = eng::Material::Create(colour, "Bolt");
    glow->shader = eng::ShaderKind::Unlit;
    glow->castsShadows = false;
    eng::GameObject& bolt = BodyKit::Part("Bolt", muzzle, beam, {glow});
    bolt.transform().SetLocalScale({1, 1, length});
    bolt.SetActive(false);
    return bolt;
}

/// A hit-scan gun on `muzzle`, fired while "Fire1" is held.
void Gun(eng::GameObject& body, eng::Transform& muzzle, int damage, float rate, float range, const eng::Color& colour) {
    auto& gun = body.AddComponent<weapons::WeaponController>();
    weapons::Weapon w;
    w.name = "AirGun";
    w.damage = damage;
    w.fireRate = rate;
    w.range = range;
    w.muzzle = &muzzle;
    // The bolt is drawn at half the gun's range: 125 units for the helicopter's 250, 200 for the
    // spaceship's 400.
    w.flash = Bolt(muzzle, range * 0.5f, colour);
    w.flashTime = 0.06f;
    gun.weapons.push_back(w);
    gun.fireButton = "Fire1";
    gun.owner = body;
    gun.hitMask = ~(Layers::Mask(Layers::Player) | Layers::Mask(Layers::IgnoreRaycast) | Layers::Mask(Layers::Effect));
}

/// The rotors named spin with the flight model instead of at their fixed showroom rate.
game::DronePropelers& SpinRotorsByFlight(eng::GameObject& body, std::initializer_list<const char*> rotors) {
    auto& props = body.AddComponent<game::DronePropelers>();
    for (const char* name : rotors)
        if (eng::Transform* blade = body.transform().Find(name)) {
            // With its own Spin left on, the blade would be turned twice, at the fixed rate and by
            // the flight. A rotor name the body lacks is skipped.
            if (auto* spin = blade->gameObject().GetComponent<Spin>()) spin->SetEnabled(false);
            props.blades.push_back(blade);
        }
    return props;
}

/// A flying car's wheels have no road under them: they turn on in the air, as a show of speed.
void SpinWheelsInFlight(eng::GameObject& body) {
    // MakeFlyable has already switched the body off, so the search has to take in inactive
    // objects, which the true asks for.
    for (eng::Transform* t : body.GetComponentsInChildren<eng::Transform>(true))
        if (t->gameObject().name == "Tyre") t->gameObject().AddComponent<game::wheelRotation>();
}

/// The gun's rest pose: an empty under `at` that the aim turns.
eng::Transform& Muzzle(eng::GameObject& body, const char* at) {
    // Falls back to the body's own transform when no such point exists, so a caller gets a usable
    // reference either way.
    eng::Transform* point = body.transform().Find(at);
    return point ? *point : body.transform();
}

void BuildHelicopter(TransformHandler& th, int character, const eng::Vec3& spawn) {
    eng::GameObject& heli = MakeHelicopter(character);
    heli.transform().SetPosition(spawn + eng::Vec3{0, 40, 0});
    game::DroneMovement& flight = MakeFlyable(heli, kHeliFlight);
    SpinRotorsByFlight(heli, {"Rotor", "TailRotor"}).idleSpeed = 900.0f;
    eng::Transform& muzzle = Muzzle(heli, "GunPoint");
    Gun(heli, muzzle, 60, 6.0f, 250.0f, {1.0f, 0.85f, 0.3f, 1});
    auto& aim = heli.AddComponent<game::AirGunAim>();
    aim.muzzles.push_back(&muzzle);
    aim.restPitch = 25.0f;  // a hovering helicopter fights what is below and ahead of it
    aim.coneDegrees = 25.0f;
    aim.range = 250.0f;
    th.heliCopter = heli;
    th.heliCam = FlightCameraFor("HeliCamera", flight, 16.0f, 7.0f);
}

void BuildSpaceShip(game::MainManager& mm, TransformHandler& th, int character, const eng::Vec3& spawn) {
    eng::GameObject& ship = MakeSpaceship(character);
    ship.transform().SetPosition(spawn + eng::Vec3{0, 2, 0});
    game::DroneMovement& flight = MakeFlyable(ship, kSpaceShipFlight);
    auto& aim = ship.AddComponent<game::AirGunAim>();
    aim.coneDegrees = 14.0f;
    aim.range = 400.0f;
    // Each side gets its own WeaponController on the ship, both listening to Fire1, while the one
    // AirGunAim holds both muzzles.
    for (const char* side : {"LeftGun", "RightGun"}) {
        eng::Transform& muzzle = Muzzle(ship, side);
        Gun(ship, muzzle, 50, 5.0f, 400.0f, {0.3f, 1.0f, 0.9f, 1});
        aim.muzzles.push_back(&muzzle);
    }
    th.spaceShip = ship;
    eng::GameObject& cam = FlightCameraFor("SpaceShipCamera", flight, 22.0f, 7.0f);
    th.spaceShipCam = cam;
    // Takes the finished ship and its camera, so it comes after both; the dereference holds
    // because FlightCameraFor puts a DroneCamera on every rig it returns.
    BuildSpaceClimb(mm, th, ship, *cam.GetComponent<game::DroneCamera>());
}

// Gets no gun here, unlike the helicopter and the spaceship. It starts 30 up and 8 to one side of
// the spawn point, apart from the flying bus at -10.
void BuildFlyingCar(TransformHandler& th, int character, const eng::Vec3& spawn) {
    eng::GameObject& car = MakeFlyingCar(character);
    car.transform().SetPosition(spawn + eng::Vec3{8, 30, 0});
    game::DroneMovement& flight = MakeFlyable(car, kFlyingCarFlight);
    SpinWheelsInFlight(car);
    th.flyingCar = car;
    th.FlyingCamera = FlightCameraFor("FlyingCarCamera", flight, 12.0f, 4.5f);
}

void BuildFlyingBus(TransformHandler& th, const eng::Vec3& spawn) {
    // Only the fifth character is offered the flying bus: it is that character's bus that flies.
    eng::GameObject& bus = MakeFlyingBus(4);
    bus.transform().SetPosition(spawn + eng::Vec3{-10, 30, 0});
    game::DroneMovement& flight = MakeFlyable(bus, kFlyingBusFlight);
    SpinRotorsByFlight(bus, {"FrontRotor", "RearRotor"});
    SpinWheelsInFlight(bus);
    th.flyingBus = bus;
    th.flyingBusCamera = FlightCameraFor("FlyingBusCamera", flight, 18.0f, 6.0f);
}

}  // namespace

// Does not switch the rig off; FlightCameraFor does that itself, and another caller that wants its
// camera hidden must do the same.
eng::Camera& AirCameraRig(const char* name, float depth) {
    eng::GameObject& rig = eng::GameObject::Create(name);
    auto& view = rig.AddComponent<eng::Camera>();
    view.depth = depth;
    view.farClipPlane = kAirCameraFar;
    return view;
}

// The axes are registered before the builders add any CustomControllerDrone, so they exist by the
// time those controls run.
void BuildLevelAirForms(game::MainManager& mm, TransformHandler& th, int character, const eng::Vec3& spawn) {
    game::CustomControllerDrone::RegisterFlightAxes();
    BuildHelicopter(th, character, spawn);
    BuildSpaceShip(mm, th, character, spawn);
    BuildFlyingCar(th, character, spawn);
    BuildFlyingBus(th, spawn);
}

}  // namespace content
