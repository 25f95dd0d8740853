/*
 * Runs the switches between robot, car and bus in two halves. The first half writes currentState,
 * moves the new body or the effect to where the old body stood, hides the old body and shows the
 * effect. The second half, run once the effect is over, hides the effect, shows the body with its
 * camera and canvas, and calls UpdateAiPlayer, which finds the body through currentState. That
 * field therefore has to be right before each retargeting, and the way back to the robot has to
 * read it before overwriting it. InitializeGame chooses the opening set-up for each mode.
 */
#include "game/transform/TransformHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/GameModes.h"
#include "game/behaviours/Show.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/EnemyTargeting.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/character/FollowCamera.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/GroundPlacement.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

void TransformHandler::Awake() { instance = this; }
void TransformHandler::Start() {
    AssignObjects();
    if (vehicleCam) {
        // Seen from the driver's seat the glass vanishes; from outside it is tinted.
        eng::Ref<TransformHandler> self = this;
        // The callback is kept by the camera, so it holds a reference and tests it before use
        // instead of relying on this handler still being there.
        vehicleCam->onViewUpdate = [self](vehicle::CameraView view) {
            if (self) self->changeMaterialAlpha(view == vehicle::CameraView::FirstPerson ? 0.0f : 0.9f);
        };
    }
}
void TransformHandler::OnDestroy() {
    // Clears the pointer only if it is still this handler's: if another handler's Awake has
    // already replaced it, that newer pointer must survive.
    if (instance == this) instance = nullptr;
}

const eng::OpTable& TransformHandler::Ops() const {
    // The names this class passes to Invoke (HandleCameraLock, TransformToFlyingCar and
    // EnabeFlyingSpawnPoints) are entries here, so a rename has to change both places.
    static const eng::OpTable table{
        eng::Op("InitializeGame", &TransformHandler::InitializeGame),
        eng::Op("TransformToCar", &TransformHandler::TransformToCar),
        eng::Op("TransformToBus", &TransformHandler::TransformToBus),
        eng::Op("TransformToRobot", &TransformHandler::TransformToRobot),
        eng::Op("TransformToSpaceShip", &TransformHandler::TransformToSpaceShip),
        eng::Op("TransformToHeliCopter", &TransformHandler::TransformToHeliCopter),
        eng::Op("TransformToFlyingCar", &TransformHandler::TransformToFlyingCar),
        eng::Op("TransformFromFlyingCarToCar", &TransformHandler::TransformFromFlyingCarToCar),
        eng::Op("TransformToFlyingBus", &TransformHandler::TransformToFlyingBus),
        eng::Op("TransformFromFlyingBusToBus", &TransformHandler::TransformFromFlyingBusToBus),
        eng::Op("HelicopterToRobot", &TransformHandler::HelicopterToRobot),
        eng::Op("hideAllFlyingEnemies", &TransformHandler::hideAllFlyingEnemies),
        eng::Op("HandleCameraLock", &TransformHandler::HandleCameraLock),
        eng::Op("UpdateAiPlayer", &TransformHandler::UpdateAiPlayer),
        eng::Op("EnabeFlyingSpawnPoints", &TransformHandler::EnabeFlyingSpawnPoints),
        eng::Op<float>("changeMaterialAlpha", &TransformHandler::changeMaterialAlpha),
    };
    return table;
}

void TransformHandler::AssignObjects() {
    // Without a MainManager, Robot and Car keep whatever they were assigned before.
    if (MainManager* mm = MainManager::instance) {
        Robot = mm->Robot;
        Car = mm->CarTwo;
    }
}

// Looks the bus up afresh on each call by the selected character's index, so callers must be ready
// for null.
eng::GameObject* TransformHandler::CurrentBus() const {
    MainManager* mm = MainManager::instance;
    const int i = PlayerSelection::selectedPlayerIndex;
    // The size is cast to int to keep the comparison signed. With four buses, indexes 0 to 3 pass,
    // while 4 or -1 logs the error and gives null.
    if (!mm || i < 0 || i >= static_cast<int>(mm->Bus.size())) {
        eng::Log::Error("TransformHandler: no bus for character {}; give MainManager::Bus an entry per character", i);
        return nullptr;
    }
    return mm->Bus[i].get();
}

eng::GameObject* TransformHandler::BodyOf(playerstate form) const {
    // There is no default, so a compiler that checks enum switches can point out a form added
    // later; the return below covers values outside the enum.
    switch (form) {
        case playerstate::robot: return Robot.get();
        case playerstate::bus: return CurrentBus();
        case playerstate::car: return Car.get();
        case playerstate::heli: return heliCopter.get();
        case playerstate::spaceShip: return spaceShip.get();
        case playerstate::flyingcar: return flyingCar.get();
        case playerstate::flyingBus: return flyingBus.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pieces every switch shares

void TransformHandler::DetachRobotCamera() {
    if (robotCam) robotCam->Detach();
}

void TransformHandler::SetRobotCameraEnabled(bool on) {
    if (robotCam) robotCam->SetEnabled(on);
}

void TransformHandler::SetVehicleCameraEnabled(bool on) {
    if (vehicleCam) vehicleCam->SetEnabled(on);
}

// A body without a CarController is left as it is.
void TransformHandler::SelectVehiclePreset(eng::GameObject& body) {
    if (auto* car = body.GetComponent<vehicle::CarController>()) car->SetHandlingPreset(kVehiclePreset);
}

// Callers pass the replaced body's own position as `near`, not the lifted one the new body has at
// that moment.
void TransformHandler::PutOnGround(eng::GameObject& body, const eng::Vec3& near) {
    // A wheeled body goes down on its wheels where the body it replaces stood: dropped from 3 m
    // with the pitch it last crashed with, a car landed on its end or, on a road, in the ground.
    // Anything else (or a car with no ground under it) keeps the lift and falls from there.
    if (auto* car = body.GetComponent<vehicle::CarController>(); car && !vehicle::PlaceOnGround(*car, near))
        eng::Log::Warn("TransformHandler: no ground under {} at ({:.1f}, {:.1f}, {:.1f}); it drops from above",
                       body.name, near.x, near.y, near.z);
}

// The car and the bus share these two buttons, so each switch sets the flag outright: false for
// the car, true for the bus. Otherwise the last vehicle's steering would carry over.
void TransformHandler::SetSteeringSlowRamp(bool slow) {
    if (right) right->slowRamp = slow;
    if (left) left->slowRamp = slow;
}

void TransformHandler::FollowWithVehicleCamera(eng::GameObject& body) {
    if (!vehicleCam) return;
    // Prefers the controller, and falls back to following the bare transform for a body that has
    // none.
    if (auto* car = body.GetComponent<vehicle::CarController>()) vehicleCam->SetTarget(*car);
    else vehicleCam->SetTarget(&body.transform());
}

void TransformHandler::PlayFormMusic(playerstate form) {
    MainManager* mm = MainManager::instance;
    if (!mm || !mm->mainAudioSource) return;
    eng::AudioClipRef clip;
    switch (form) {
        case playerstate::robot: clip = mm->robotClip; break;
        case playerstate::bus: clip = mm->busClip; break;
        case playerstate::car: clip = mm->carClip; break;
        case playerstate::spaceShip: clip = mm->spaceShipClip; break;
        // It has to return, not break: after the switch the still empty clip would be put on the
        // source in place of the current music.
        default: return;  // the other air forms keep whatever plays
    }
    mm->mainAudioSource->clip = clip;
    mm->mainAudioSource->Play();
}

// Sets all four canvases on each call, so a caller also turns off those it passes as false.
// FlyingCarCanvas and flyingBusCanvas are not touched here.
void TransformHandler::EnableCanvas(bool rCanvas, bool cCanvas, bool sSCanvas, bool hCanvas, bool mCanvas) {
    Show(robotCanvas, rCanvas);
    Show(carCanvas, cCanvas);
    Show(spaceShipCanvas, sSCanvas);
    Show(heliCanvas, hCanvas);
    eng::Log::Debug("EnableCanvas Called");
}

// ---------------------------------------------------------------------------------------------
// Robot to car

void TransformHandler::TransformToCar() {
    Show(flyingBusTransformBtn, false);
    Show(FlyingCarTransformBtn, PlayerSelection::selectedPlayerIndex == 4);
    DetachRobotCamera();
    // Written while the effect still plays, so from here BodyOf(currentState) already gives the
    // car, before ShowCarFromRobot shows it.
    currentState = playerstate::car;
    eng::GameObject* bus = CurrentBus();
    if (bus) bus->SetActive(false);
    if (Robot && Car && robotToCar) {
        const eng::Transform& robot = Robot->transform();
        Car->transform().SetPosition(robot.position());
        // The effect takes the robot's exact place and heading, without the lift the car gets
        // next: with the robot at height 10, the effect plays at 10 and the car waits at 13.
        robotToCar->transform().SetPositionAndRotation(robot.position(), robot.rotation());
        Car->transform().SetPosition(robot.position() + eng::Vec3{0, 3, 0});
    }
    Show(CameraObj, false);
    Show(robotToCar, true);
    Show(Robot, false);
    // The robot is already hidden, but its transform still holds the place it stood. The car is
    // put down now, so it is in position before it is shown.
    if (Robot && Car) PutOnGround(*Car, Robot->transform().position());
    Show(robotCanvas, false);
    if (bus) bus->SetActive(false);
    if (Car) SelectVehiclePreset(*Car);
    SetSteeringSlowRamp(false);
}

void TransformHandler::ShowCarFromRobot() {
    Show(robotToCar, false);
    Show(Car, true);
    SetRobotCameraEnabled(false);
    Show(CameraObj, true);
    // The target is set before the camera is enabled, so the camera starts on this car and not on
    // the vehicle it followed last.
    if (Car) FollowWithVehicleCamera(*Car);
    SetVehicleCameraEnabled(true);
    // Enabling the component does not activate the object it sits on, so both are set.
    if (vehicleCam) vehicleCam->gameObject().SetActive(true);
    EnableCanvas(false, true, false, false, false);
    // Set again so that UpdateAiPlayer on the next line retargets to the car, whatever happened to
    // the state during the effect.
    currentState = playerstate::car;
    UpdateAiPlayer();
    Show(brakeSound, true);
    PlayFormMusic(playerstate::car);
}

// ---------------------------------------------------------------------------------------------
// Robot to bus

void TransformHandler::TransformToBus() {
    const bool fifth = PlayerSelection::selectedPlayerIndex == 4;
    // The mirror of TransformToCar: each ground vehicle hides the other's flying button and offers
    // its own to index 4 only.
    Show(FlyingCarTransformBtn, false);
    Show(flyingBusTransformBtn, fifth);
    DetachRobotCamera();
    currentState = playerstate::bus;
    eng::GameObject* bus = CurrentBus();
    if (bus && Robot && robotToBus) {
        const eng::Vec3 at = Robot->transform().position();
        bus->transform().SetPosition(at);
        // The bus keeps its own heading (upright) and the effect takes it.
        bus->transform().SetRotation(vehicle::UprightRotation(bus->transform().rotation()));
        // Has to come between the bus's placing and its lift, since the effect copies the bus's
        // transform: with the robot at height 10 the effect stands at 10, and the bus then goes to
        // 13.
        robotToBus->transform().SetPositionAndRotation(bus->transform().position(), bus->transform().rotation());
        bus->transform().SetPosition(at + eng::Vec3{0, 3, 0});
    }
    Show(CameraObj, false);
    Show(Robot, false);
    Show(Car, false);
    if (bus && Robot) PutOnGround(*bus, Robot->transform().position());
    Show(robotToBus, true);
    Show(robotCanvas, false);
    if (bus) SelectVehiclePreset(*bus);
    SetSteeringSlowRamp(true);
}

void TransformHandler::ShowBusFromRobot() {
    Show(robotToBus, false);
    eng::GameObject* bus = CurrentBus();
    // Looked up again, not remembered from TransformToBus; with no bus, the camera and canvas
    // steps below still run.
    if (bus) bus->SetActive(true);
    SetRobotCameraEnabled(false);
    if (bus) FollowWithVehicleCamera(*bus);
    SetVehicleCameraEnabled(true);
    Show(CameraObj, true);
    // The bus has no canvas of its own and is driven with the car's, so the second flag is the one
    // set.
    EnableCanvas(false, true, false, false, false);
    currentState = playerstate::bus;
    UpdateAiPlayer();
    Show(brakeSound, true);
    PlayFormMusic(playerstate::bus);
}

// ---------------------------------------------------------------------------------------------
// Back to robot

void TransformHandler::TransformToRobot() {
    eng::Log::Debug("TransformToRobot from {}", ToString(currentState));
    eng::GameObject* bus = CurrentBus();
    Show(Car, false);
    if (bus) bus->SetActive(false);
    Show(CameraObj, false);
    // currentState still names the form being left and decides which effect plays and where.
    // Writing robot before this chain would skip all its branches.
    if (currentState == playerstate::car) {
        if (Robot && Car && carToRobot) {
            // The car is already hidden, but its transform can still be read. The robot is moved
            // here first, so it appears at this spot when the effect ends.
            Robot->transform().SetPosition(Car->transform().position());
            carToRobot->transform().SetPositionAndRotation(Robot->transform().position(), Car->transform().rotation());
        }
        Show(carToRobot, true);
        Show(carCanvas, false);
    } else if (currentState == playerstate::bus) {
        if (Robot && bus && busToRobot) {
            Robot->transform().SetPosition(bus->transform().position());
            // Only the place is set: the effect keeps the heading it last had.
            busToRobot->transform().SetPosition(bus->transform().position());
        }
        Show(busToRobot, true);
        Show(carCanvas, false);
    } else if (currentState == playerstate::spaceShip) {
        LeaveSpaceShip();
    }
    if (robotCam) robotCam->lockRotation = true;
    currentState = playerstate::robot;
    Show(brakeSound, false);
    // The robot's music starts together with the effect, while the car's and the bus's wait until
    // their effect is over.
    PlayFormMusic(playerstate::robot);
    EnableCanvas(true, false, false, false, false);
}

// The shared ending for the ways back to the robot; only the effect to hide differs, and it may be
// null.
void TransformHandler::ShowRobotAfterEffect(eng::GameObject* effect) {
    if (effect) effect->SetActive(false);
    Show(Robot, true);
    // The vehicle camera goes off before the robot's comes on, so the two are not enabled
    // together.
    SetVehicleCameraEnabled(false);
    SetRobotCameraEnabled(true);
    Show(CameraObj, true);
    EnableCanvas(true, false, false, false, false);
    UpdateAiPlayer();
    // UpdateAiPlayer has just set the chase view; this sets it once more after a delay of 2, in
    // case the view was changed in between.
    Invoke("HandleCameraLock", 2.0f);
}

void TransformHandler::showRobotFromCar() { ShowRobotAfterEffect(carToRobot.get()); }
void TransformHandler::showRobotFromBus() { ShowRobotAfterEffect(busToRobot.get()); }

// ---------------------------------------------------------------------------------------------
// Retargeting, plane objects, play start

void TransformHandler::UpdateAiPlayer() {
    // Callers must write currentState first. If the form has no body, enemies and minimap keep
    // their former target, but the camera steps below still run.
    if (eng::GameObject* body = BodyOf(currentState)) {
        eng::Transform& t = body->transform();
        // The transform itself is handed over, not a position, so followers keep up with the body
        // as it moves.
        if (AIContoller::manager) AIContoller::manager->player = &t;
        if (setMinimapTarget) setMinimapTarget(t);
        ChangeAiTarget(t);
    }
    if (vehicleCam) {
        vehicleCam->SetView(vehicle::CameraView::Chase);
        // Without a parent, the camera is no longer moved or switched off along with an object it
        // was attached to.
        vehicleCam->transform().SetParent(nullptr, true);
    }
}

void TransformHandler::ChangeAiTarget(eng::Transform& target) { EnemyTargeting::SetTargetOfAll(target); }

void TransformHandler::HandlePlaneObjects(bool val) {
    // Despite the list's name, `val` is passed straight on: true shows the objects, false hides
    // them.
    for (auto& go : ObjectsToHideOnPlane) Show(go, val);
    if (AiCreateScript) AiCreateScript->SetTraffic(val);
}

void TransformHandler::HideAllPlayers() {
    Show(Robot, false);
    Show(spaceShip, false);
    Show(Car, false);
    Show(heliCopter, false);
    // Switches off the camera's object, not just the component as SetRobotCameraEnabled does. It
    // comes back only when the object is activated, as InitializeGame and Healing_cutsceneEnd do.
    if (robotCam) robotCam->gameObject().SetActive(false);
    Show(spaceShipCam, false);
    Show(heliCam, false);
}

void TransformHandler::HandleCameraLock() {
    if (vehicleCam) vehicleCam->SetView(vehicle::CameraView::Chase);
}

void TransformHandler::changeMaterialAlpha(float val) {
    if (!glassMat) return;
    // Reads the material's present colour first, so only the alpha changes and the tint stays.
    color = glassMat->color;
    color.a = val;
    glassMat->color = color;
}

void TransformHandler::ChangeMaterialAlphaForFeatureBus(float val) {
    if (!glassMatForFeatureBus) return;
    // Uses the same `color` field as changeMaterialAlpha, so after this call it holds the featured
    // bus's colour.
    color = glassMatForFeatureBus->color;
    color.a = val;
    glassMatForFeatureBus->color = color;
}

void TransformHandler::InitializeGame() {
    MainManager* mm = MainManager::instance;
    switch (MainMenuManager::modeIndex) {
        case GameModes::LevelBased:
            Show(Robot, true);
            if (robotCam) robotCam->gameObject().SetActive(true);
            EnableCanvas(true, false, false, false, false);
            // Must come before UpdateAiPlayer, which would otherwise aim the enemies at the body
            // of whatever form was set before.
            currentState = playerstate::robot;
            UpdateAiPlayer();
            Show(modeObjective, true);
            break;
        case GameModes::SpaceShipWars:
            StartSpaceShipAtEffect();
            Show(JetModeObjective, true);
            Show(jetsDesroyedText, true);
            Show(modeObjective, false);
            // Hides the text's parent, so whatever else sits in that score line goes with the
            // number.
            if (mm && mm->scoreText)
                if (eng::Transform* line = mm->scoreText->transform().parent()) line->gameObject().SetActive(false);
            break;
        case GameModes::Roadrush:
            // Only scheduled, with a delay of 2.5; until it runs, currentState and the bodies stay
            // as they are.
            Invoke("TransformToFlyingCar", 2.5f);
            Invoke("EnabeFlyingSpawnPoints", 15.0f);
            // Traffic is stopped at once, without waiting for the delayed switch.
            if (AiCreateScript) AiCreateScript->SetTraffic(false);
            Show(modeObjective, true);
            break;
        // Shows the objective only; the form, cameras and canvases are left as they were.
        case GameModes::JetsWar: Show(modeObjective, true); break;
        default: break;
    }
}

// Leaves currentState, the other canvases and the enemies' target alone, so it restores the
// robot's view without making a switch.
void TransformHandler::Healing_cutsceneEnd() {
    Show(robotCanvas, true);
    if (robotCam) robotCam->gameObject().SetActive(true);
    Show(Robot, true);
    if (MainManager* mm = MainManager::instance) Show(mm->fadePanel, false);
}

}  // namespace game
