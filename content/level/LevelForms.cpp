/*
 * Builds the bodies the player can take in a level and wires them to MainManager and
 * TransformHandler: the robot with its follow camera, the car, five buses, the vehicle camera, the
 * brake sound and the transform effects, then the air forms. The robot is left as the visible
 * body, while the car, buses and effects start hidden until a form switch needs them. MakeDrivable
 * turns a body with named wheels into a driven vehicle.
 */
#include "content/level/LevelForms.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/GroundVehicles.h"
#include "content/bodies/RobotBody.h"
#include "content/bodies/TransformEffects.h"
#include "content/level/LevelAirForms.h"
#include "content/level/PlayerBody.h"
#include "content/level/LevelTuning.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformAnimationHandler.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleCamera.h"

#include <string>

namespace content {
namespace {

using game::MainManager;
using game::TransformHandler;

}  // namespace

/// Wheels found by the names the body kit gives them; the front pair steers, the rear drives.
void MakeDrivable(eng::GameObject& body) {
    auto& car = body.AddComponent<vehicle::CarController>();
    for (const char* name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        eng::Transform* t = body.transform().Find(name);
        if (!t) continue;
        auto* wheel = t->gameObject().GetComponent<eng::WheelCollider>();
        if (!wheel) continue;
        // Index 5 is the letter after "Wheel": in WheelFL it is F, so the wheel steers; in WheelRL
        // it is R, so the two negated flags are set instead. A wheel that is missing or has no
        // collider was skipped above.
        const bool front = name[5] == 'F';
        car.AddWheel(*wheel, front, !front, !front, t->childCount() > 0 ? t->GetChild(0) : nullptr);
    }
}

namespace {

eng::GameObject& Hidden(eng::GameObject& go) {
    go.SetActive(false);
    return go;
}

}  // namespace

void BuildLevelForms(MainManager& mm, TransformHandler& th, int character, const eng::Vec3& spawn) {
    eng::GameObject& robot = MakeRobot(character);
    robot.transform().SetPosition(spawn);
    robot.AddComponent<character::ThirdPersonController>();
    robot.AddComponent<character::CharacterInput>();
    MakePlayerBody(robot);
    mm.Robot = robot;
    mm.MaxHealthVal = LevelTuning::kPlayerHealth;

    character::FollowCamera& follow = character::FollowCamera::Create("RobotCamera", &robot.transform(), true);
    follow.distance = 9.0f;
    follow.height = 5.4f;
    if (eng::Camera* cam = follow.camera()) cam->farClipPlane = 900.0f;
    // Runs after the robot is placed and the distance and height are set, so the camera starts in
    // its final place rather than moving there.
    follow.SnapToTarget();
    th.robotCam = follow;
    mm.robotCam = follow.gameObject();
    th.cameraFar = 900.0f;
    if (auto* controller = robot.GetComponent<character::ThirdPersonController>())
        controller->cameraTransform = follow.cameraTransform();

    eng::GameObject& car = Hidden(MakeCar(character));
    car.transform().SetPosition(spawn + eng::Vec3{4, 0, 0});
    MakeDrivable(car);
    MakePlayerBody(car);
    mm.CarTwo = car;
    th.glassMat = SkinMaterialsOf(character).glass;
    // All five buses share one spot and start hidden. Their order matters, as the index in mm.Bus
    // is the character's number.
    for (int c = 0; c < 5; ++c) {
        eng::GameObject& bus = Hidden(MakeBus(c));
        bus.transform().SetPosition(spawn + eng::Vec3{-6, 0, 0});
        MakeDrivable(bus);
        MakePlayerBody(bus);
        mm.Bus.push_back(bus);
    }
    // Needs the five buses pushed above: index 4 is the fifth character's, and the glass below is
    // taken from that same character.
    th.featuredBus = mm.Bus[4];
    th.glassMatForFeatureBus = SkinMaterialsOf(4).glass;

    // The vehicle camera draws over the robot's while a vehicle is driven; its rig is the
    // gameplay camera object the switches hide while an effect plays.
    eng::GameObject& rig = eng::GameObject::Create("VehicleCamera");
    auto& vcam = rig.AddComponent<eng::Camera>();
    vcam.depth = 1.0f;
    vcam.farClipPlane = 900.0f;
    auto& vehicleCam = rig.AddComponent<vehicle::VehicleCamera>();
    // Starts on the car with both the component and its rig off, so activating the rig does not by
    // itself enable the component.
    vehicleCam.SetTarget(&car.transform());
    vehicleCam.SetEnabled(false);
    rig.SetActive(false);
    th.vehicleCam = vehicleCam;
    th.CameraObj = rig;
    mm.vehicleCam = rig;

    eng::GameObject& brake = Hidden(eng::GameObject::Create("BrakeSound"));
    th.brakeSound = brake;

    for (const TransformEffectDef& def : kTransformEffects) {
        eng::GameObject& fx = Hidden(MakeTransformEffect(def, character));
        fx.AddComponent<game::TransformAnimationHandler>();
        const std::string name = def.objectName;
        eng::Ref<eng::GameObject> ref = fx;
        // Matching is exact and case-sensitive (HeliToRobot has a capital H); an effect whose name
        // is not in this chain is built and hidden but bound to nothing.
        if (name == "robotToCar") th.robotToCar = ref;
        else if (name == "carToRobot") th.carToRobot = ref;
        else if (name == "robotToBus") th.robotToBus = ref;
        else if (name == "busToRobot") th.busToRobot = ref;
        else if (name == "robotToHeli") th.robotToHeli = ref;
        else if (name == "HeliToRobot") th.HeliToRobot = ref;
        else if (name == "robotToSpaceship") th.robotToSpaceship = ref;
        else if (name == "spaceShipToRobot") th.spaceShipToRobot = ref;
    }
    // The mode that plays in the spaceship starts it where this effect stands: the landing spot.
    if (th.robotToSpaceship) th.robotToSpaceship->transform().SetPosition(spawn);

    // Runs last, so the managers passed on to the space climb already hold the robot, the ground
    // forms and the effects.
    BuildLevelAirForms(mm, th, character, spawn);
}

}  // namespace content
