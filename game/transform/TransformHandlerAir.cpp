// The forms that leave the ground: helicopter, spaceship, flying car and flying bus. Going up,
// ground-only scenery and the traffic go; coming down they return.
#include "game/transform/TransformHandler.h"

#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/GameModes.h"
#include "game/behaviours/Show.h"
#include "game/enemies/FlyingEnemy.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/character/FollowCamera.h"
#include "packages/vehicle/GroundPlacement.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

namespace {

/// Puts a body at a pose with no speed of its own: a switch carries position, never velocity.
void Place(eng::GameObject& body, const eng::Vec3& at, const eng::Quat& rotation) {
    body.transform().SetPositionAndRotation(at, rotation);
    // Clearing the speed is limited to a non-kinematic Rigidbody. A body without a Rigidbody, or
    // with a kinematic one, is just moved.
    if (auto* rb = body.GetComponent<eng::Rigidbody>(); rb && !rb->isKinematic()) {
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
}

// Switches the camera's whole object, which is separate from SetRobotCameraEnabled. The switches
// that bring the robot back call both.
void ShowRobotCameraObject(const eng::Ref<character::FollowCamera>& cam, bool shown) {
    if (cam) cam->gameObject().SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Helicopter

void TransformHandler::TransformToHeliCopter() {
    // First half of the climb: poses are copied while the robot still stands where the player left
    // it, then the effect replaces it. If one of the three objects is missing, the copying is
    // skipped but the visibility changes below still run. currentState keeps its old value until
    // ShowHeliFromRobot.
    if (Robot && heliCopter && robotToHeli) {
        const eng::Transform& r = Robot->transform();
        // The helicopter waits kAirLift above the robot, while the effect plays at the robot's own
        // height: a robot at y = 2 gives a helicopter at 2 + kAirLift.
        Place(*heliCopter, r.position() + eng::Vec3{0, kAirLift, 0}, r.rotation());
        robotToHeli->transform().SetPositionAndRotation(r.position(), r.rotation());
    }
    ShowRobotCameraObject(robotCam, false);
    Show(robotToHeli, true);
    Show(robotCanvas, false);
    Show(Robot, false);
}

// Second half of the climb. It does not position anything, so TransformToHeliCopter has to run
// first or the helicopter appears at its previous pose.
void TransformHandler::ShowHeliFromRobot() {
    Show(robotToHeli, false);
    Show(heliCam, true);
    Show(heliCopter, true);
    // The flags go by position. In the switches here the first is on for the robot, the second for
    // a landed vehicle, the third for the spaceship and the fourth for the helicopter.
    EnableCanvas(false, false, false, true, false);
    // The state is set before UpdateAiPlayer, so anything that call reads from currentState is
    // already the new form. Keep this order in the other switches too.
    currentState = playerstate::heli;
    UpdateAiPlayer();
    HandlePlaneObjects(false);
    if (MainMenuManager::modeIndex == GameModes::Heli) Show(heliToRobotBtn, false);
}

// First half of the descent. The robot takes the helicopter's full pose, altitude and tilt
// included, but stays hidden behind the effect until CompleteHeliToRobot. currentState remains
// heli for that time.
void TransformHandler::HelicopterToRobot() {
    if (Robot && heliCopter && HeliToRobot) {
        const eng::Transform& h = heliCopter->transform();
        Place(*Robot, h.position(), h.rotation());
        HeliToRobot->transform().SetPositionAndRotation(h.position(), h.rotation());
    }
    Show(heliCopter, false);
    Show(heliCam, false);
    Show(HeliToRobot, true);
    Show(heliCanvas, false);
}

void TransformHandler::CompleteHeliToRobot() {
    Show(HeliToRobot, false);
    Show(Robot, true);
    ShowRobotCameraObject(robotCam, true);
    SetRobotCameraEnabled(true);
    EnableCanvas(true, false, false, false, false);
    currentState = playerstate::robot;
    UpdateAiPlayer();
    HandlePlaneObjects(true);
    hideAllFlyingEnemies();
}

// Destroys the enemies' objects rather than deactivating them, so a later flight cannot bring the
// same ones back by showing them.
void TransformHandler::hideAllFlyingEnemies() {
    for (FlyingEnemy* e : eng::FindObjectsOfType<FlyingEnemy>(true)) eng::Destroy(e->gameObject());
}

// ---------------------------------------------------------------------------------------------
// Spaceship

void TransformHandler::TransformToSpaceShip() {
    DetachRobotCamera();
    // Unlike the helicopter switch, the state changes before the effect plays, so currentState
    // already reads spaceShip while the ship itself is still hidden.
    currentState = playerstate::spaceShip;
    if (eng::GameObject* bus = CurrentBus()) bus->SetActive(false);
    if (Robot && spaceShip && robotToSpaceship) {
        const eng::Transform& r = Robot->transform();
        // The ship gets the robot's heading without its tilt, and no kAirLift. The effect below
        // keeps the robot's full rotation.
        Place(*spaceShip, r.position(), vehicle::UprightRotation(r.rotation()));
        robotToSpaceship->transform().SetPositionAndRotation(r.position(), r.rotation());
    }
    Show(Robot, false);
    Show(robotCanvas, false);
    ShowRobotCameraObject(robotCam, false);
    Show(robotToSpaceship, true);
}

void TransformHandler::StartSpaceShipAtEffect() {
    // The mode that plays in the spaceship starts it where its effect stands, without the robot.
    Show(robotToSpaceship, true);
    // The effect's own pose stands in for the robot's. The ship is only placed here;
    // ShowSpaceShipFromRobot is what activates it.
    if (spaceShip && robotToSpaceship)
        Place(*spaceShip, robotToSpaceship->transform().position(),
              vehicle::UprightRotation(robotToSpaceship->transform().rotation()));
    SetRobotCameraEnabled(false);
    SetVehicleCameraEnabled(true);
    currentState = playerstate::spaceShip;
    HandlePlaneObjects(false);
    Show(spaceShipToRobotBtn, false);
    Show(spaceShipCanvas, true);
}

void TransformHandler::ShowSpaceShipFromRobot() {
    Show(robotToSpaceship, false);
    Show(spaceShip, true);
    Show(spaceShipCam, true);
    // The minimap callback is optional and is skipped when unset.
    if (spaceShip && setMinimapTarget) setMinimapTarget(spaceShip->transform());
    EnableCanvas(false, false, true, false, false);
    Show(spaceshipControls, true);
    currentState = playerstate::spaceShip;
    UpdateAiPlayer();
    HandlePlaneObjects(false);
    PlayFormMusic(playerstate::spaceShip);
    if (MainMenuManager::modeIndex == GameModes::SpaceShipWars) Show(spaceShipToRobotBtn, false);
}

void TransformHandler::LeaveSpaceShip() {
    // Only x and z come from the ship, and the robot keeps its own rotation. A ship at (40, 120,
    // -15) puts the robot at (40, kSpaceShipDropHeight, -15), while the effect plays up at 120.
    if (Robot && spaceShip && spaceShipToRobot) {
        const eng::Transform& s = spaceShip->transform();
        // From any altitude the robot comes out at one height and falls from there.
        Place(*Robot, {s.position().x, kSpaceShipDropHeight, s.position().z}, Robot->transform().rotation());
        spaceShipToRobot->transform().SetPositionAndRotation(s.position(), s.rotation());
    }
    // The state turns to robot at the start of the exit, although the robot stays hidden until
    // showRobotFromAeroPlane.
    currentState = playerstate::robot;
    Show(spaceShip, false);
    Show(spaceShipCam, false);
    Show(spaceShipToRobot, true);
    HandlePlaneObjects(true);
    Show(spaceshipControls, false);
    // The skybox is a global render setting, so hiding the ship does not reset it.
    eng::RenderSettings::skybox = defaultSkybox;
    if (onSpaceShipLeft) onSpaceShipLeft();
}

void TransformHandler::showRobotFromAeroPlane() {
    Show(spaceShipToRobot, false);
    Show(Robot, true);
    SetVehicleCameraEnabled(false);
    SetRobotCameraEnabled(true);
    ShowRobotCameraObject(robotCam, true);
    Show(CameraObj, true);
    eng::Camera* main = eng::Camera::main();
    // With no main camera, the robot camera's own one gets the far plane instead.
    if (!main && robotCam) main = robotCam->camera();
    if (main) main->farClipPlane = cameraFar;
    UpdateAiPlayer();
    // The method is named by a string, so renaming HandleCameraLock means changing this literal as
    // well.
    Invoke("HandleCameraLock", 2.0f);
}

// ---------------------------------------------------------------------------------------------
// Flying car and flying bus: the ground vehicle lifts off as its flying twin and lands as itself

void TransformHandler::FlyFromGround(eng::GameObject* ground, eng::GameObject* flyer, eng::GameObject* camera,
                                     eng::GameObject* canvas, playerstate form) {
    // The swap happens in one call, with no effect object in between. Any of the pointers may be
    // null, and the steps that need it are skipped.
    if (ground && flyer) {
        const eng::Transform& g = ground->transform();
        // The flight model holds its body level, so the twin takes the vehicle's heading only.
        Place(*flyer, g.position() + eng::Vec3{0, kAirLift, 0}, vehicle::UprightRotation(g.rotation()));
    }
    // All five flags are off because the flyer brings its own canvas, switched on below.
    EnableCanvas(false, false, false, false, false);
    if (ground) ground->SetActive(false);
    currentState = form;
    Show(CameraObj, false);
    if (flyer) flyer->SetActive(true);
    if (camera) camera->SetActive(true);
    if (canvas) canvas->SetActive(true);
    Show(robotCanvas, false);
    Show(Robot, false);
    HandlePlaneObjects(false);
    UpdateAiPlayer();
}

void TransformHandler::LandFromFlight(eng::GameObject* flyer, eng::GameObject* ground, eng::GameObject* camera,
                                      eng::GameObject* canvas, playerstate form) {
    // The vehicle reappears at the flyer's exact pose, altitude included, and Place clears its
    // speed so none of its earlier motion resumes.
    if (ground && flyer) Place(*ground, flyer->transform().position(), flyer->transform().rotation());
    EnableCanvas(false, true, false, false, false);
    if (ground) ground->SetActive(true);
    currentState = form;
    // The vehicle camera drives again, whatever form came before the flight (the flight of the
    // road-rush mode starts from the robot).
    if (ground) FollowWithVehicleCamera(*ground);
    SetRobotCameraEnabled(false);
    SetVehicleCameraEnabled(true);
    Show(CameraObj, true);
    if (flyer) flyer->SetActive(false);
    if (camera) camera->SetActive(false);
    if (canvas) canvas->SetActive(false);
    Show(robotCanvas, false);
    Show(Robot, false);
    HandlePlaneObjects(true);
    UpdateAiPlayer();
}

void TransformHandler::TransformToFlyingCar() {
    FlyFromGround(Car.get(), flyingCar.get(), FlyingCamera.get(), FlyingCarCanvas.get(), playerstate::flyingcar);
}
// Flyer and ground swap places compared with FlyFromGround, and the form passed is the one being
// landed as.
void TransformHandler::TransformFromFlyingCarToCar() {
    LandFromFlight(flyingCar.get(), Car.get(), FlyingCamera.get(), FlyingCarCanvas.get(), playerstate::car);
}
// The bus that takes off is featuredBus, whereas the spaceship switch hides whatever CurrentBus
// returns.
void TransformHandler::TransformToFlyingBus() {
    FlyFromGround(featuredBus.get(), flyingBus.get(), flyingBusCamera.get(), flyingBusCanvas.get(), playerstate::flyingBus);
}
void TransformHandler::TransformFromFlyingBusToBus() {
    LandFromFlight(flyingBus.get(), featuredBus.get(), flyingBusCamera.get(), flyingBusCanvas.get(), playerstate::bus);
}

}  // namespace game
