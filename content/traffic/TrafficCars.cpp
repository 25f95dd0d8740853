/*
 * Assembles drivable traffic cars and wraps them as prefabs. TrafficCarTemplates picks kinds and
 * paints but builds no car: its closures call MakeTrafficCar once a car is wanted, and share
 * ownership of the road network until then. MakeTrafficCar lays a wheel rig on a tagged root,
 * hangs the shell and tyres below it, then adds driving, damage and distance cleanup. The rig has
 * to come before the tyres, which take their places from its wheels.
 */
#include "content/traffic/TrafficCars.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/traffic/Wreck.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/DamageManager.h"
#include "packages/traffic/TrafficDriver.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/CarRig.h"

#include <string>

namespace content {
namespace {

using TrafficArt::CarKind;

constexpr float kWheelRadius = 0.36f;
/// Layers a traffic car stops for: other cars and people, the player's bodies, enemies, props.
constexpr uint32_t kStopFor = Layers::Mask(Layers::Vehicle) | Layers::Mask(Layers::Player) | Layers::Mask(Layers::Enemy) |
                              Layers::Mask(Layers::Default);

// Built on the first call and shared by later ones. The turn of 90 about z lays the cylinder's
// axis along x, the way an axle runs.
eng::MeshPtr Tyre() {
    static const eng::MeshPtr mesh = [] {
        eng::MeshBuilder b;
        b.Cylinder(kWheelRadius, 0.28f, eng::Color{0.07f, 0.07f, 0.07f}, eng::Pose({0, 0, 0}, {0, 0, 90}), 12);
        return b.Build("TrafficTyre");
    }();
    return mesh;
}

const char* KindName(CarKind kind) {
    switch (kind) {
        case CarKind::PoliceSedan: return "PoliceSedan";
        case CarKind::PoliceSuv: return "PoliceSuv";
        case CarKind::Sedan: return "Sedan";
        case CarKind::Hatchback: return "Hatchback";
        case CarKind::Taxi: return "Taxi";
        case CarKind::Van: return "Van";
        case CarKind::Pickup: return "Pickup";
    }
    return "Car";
}

}  // namespace

eng::GameObject& MakeTrafficCar(CarKind kind, const eng::Color& paint, std::shared_ptr<const roads::RoadNetwork> network) {
    const eng::Vec3 size = TrafficArt::CarSize(kind);
    eng::GameObject& car = BodyKit::Root(KindName(kind), "AIVehicle", Layers::Vehicle);
    vehicle::CarLayout layout;
    layout.bodySize = {size.x, 0.6f, size.z};
    layout.bodyLift = 0.3f;
    layout.wheelRadius = kWheelRadius;
    // Wheel spacing follows the size: a car 1.9 wide and 4.5 long gets a track of 1.6 and a
    // wheelbase of 2.7.
    layout.track = size.x - 0.3f;
    layout.wheelbase = size.z * 0.6f;
    vehicle::CarController& drive = vehicle::BuildCarRig(car, layout);
    drive.useKeyboard = false;          // the player's keys drive the player's car only
    drive.useMobileControls = false;
    drive.maxSpeed = 80.0f;
    const auto materials = TrafficArt::CarMaterials(paint);
    eng::GameObject& body = BodyKit::Part("Body", car.transform(), TrafficArt::CarShell(kind), materials);
    body.tag = "Vehicle";
    auto& cabin = body.AddComponent<eng::BoxCollider>();
    cabin.SetSize({size.x * 0.85f, size.y - 0.9f, size.z * 0.55f});
    // The cabin box starts at 0.6 and ends 0.3 below size.y. For a size.y of 1.5 it is 0.6 high,
    // centred at 0.9, so it reaches from 0.6 to 1.2. A kind must be taller than 0.9 for a positive
    // height.
    cabin.SetCenter({0, 0.6f + (size.y - 0.9f) * 0.5f, 0});
    for (int i = 0; i < 4; ++i) {
        const vehicle::CarWheel& w = drive.wheels()[static_cast<size_t>(i)];
        // Tyres take materials[1] and the wreck takes materials[0], so CarMaterials has to return
        // at least two entries in that order.
        eng::GameObject& tyre = BodyKit::Part("Tyre", car.transform(), Tyre(), {materials[1]});
        tyre.transform().SetLocalPosition(w.collider->transform().localPosition());
        drive.SetWheelModel(i, &tyre.transform());
    }
    // Runs before MakeWreck adds its child: done later, it would overwrite the layers the wreck's
    // parts choose for themselves.
    BodyKit::SetLayerRecursive(car, Layers::Vehicle);

    auto& driver = car.AddComponent<traffic::TrafficDriver>();
    driver.network = std::move(network);
    driver.halfLength = size.z * 0.5f;
    driver.obstacleMask = kStopFor;

    auto& receiver = car.AddComponent<game::DamageManager>();
    receiver.isTrafficCar = true;
    receiver.HP = 100;
    receiver.Effect = WreckBlast(materials[0]);
    receiver.destroyedCar = MakeWreck(car.transform(), materials[0]);

    auto& cleanup = car.AddComponent<game::DistanceCleanup>();
    cleanup.vehicle = true;
    cleanup.myBody = body.GetComponent<eng::MeshRenderer>();
    return car;
}

std::vector<eng::Prefab> TrafficCarTemplates(std::shared_ptr<const roads::RoadNetwork> network) {
    std::vector<eng::Prefab> out;
    const eng::Color policePaint{0.92f, 0.92f, 0.95f};
    for (CarKind kind : {CarKind::PoliceSedan, CarKind::PoliceSuv})
        out.push_back({KindName(kind), [kind, policePaint, network]() -> eng::GameObject& { return MakeTrafficCar(kind, policePaint, network); }});
    const auto& paints = TrafficArt::Paints();
    const CarKind civilians[] = {CarKind::Sedan, CarKind::Hatchback, CarKind::Taxi, CarKind::Van, CarKind::Pickup};
    int turn = 0;
    for (CarKind kind : civilians)
        for (int k = 0; k < 2; ++k, ++turn) {
            // turn runs on across kinds, taxis included, and steps through the palette by three:
            // with 8 paints, turns 0 to 3 pick entries 0, 3, 6 and 1. The palette must hold at
            // least one paint.
            const eng::Color paint = kind == CarKind::Taxi ? eng::Color{0.95f, 0.78f, 0.1f} : paints[static_cast<size_t>(turn * 3 % static_cast<int>(paints.size()))];
            out.push_back({std::string(KindName(kind)) + std::to_string(k),
                           [kind, paint, network]() -> eng::GameObject& { return MakeTrafficCar(kind, paint, network); }});
        }
    return out;
}

}  // namespace content
