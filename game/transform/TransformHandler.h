// Switches the player between its bodies: the robot, the car, the character's bus and the air
// forms. A switch hides the current body and plays a transformation effect where it stood; the
// effect's last animation event (TransformAnimationHandler) completes it: the new body, its
// camera and controls, and every enemy and the traffic retargeted to it. One per level scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/transform/PlayerState.h"

#include <functional>
#include <vector>

namespace character {
class FollowCamera;
}

namespace vehicle {
class DriveButton;
class VehicleCamera;
}  // namespace vehicle

namespace game {

class CreateAI;
class FallCamHandler;

class TransformHandler final : public eng::Behaviour {
public:
    /// The live handler; null outside the level scene.
    static inline TransformHandler* instance = nullptr;

    playerstate currentState = playerstate::robot;  ///< the live form; written at the start and the end of a switch

    // --- Bodies ---
    eng::Ref<eng::GameObject> Robot;        ///< copied from MainManager by AssignObjects
    eng::Ref<eng::GameObject> Car;          ///< copied from MainManager::CarTwo by AssignObjects
    eng::Ref<eng::GameObject> featuredBus;  ///< the bus of the flying-bus switch
    eng::Ref<eng::GameObject> spaceShip;
    eng::Ref<eng::GameObject> heliCopter;
    eng::Ref<eng::GameObject> flyingCar;
    eng::Ref<eng::GameObject> flyingBus;

    // --- Cameras ---
    eng::Ref<character::FollowCamera> robotCam;  ///< the robot's follow camera component
    eng::Ref<vehicle::VehicleCamera> vehicleCam; ///< the vehicle camera, pointed at the car being driven
    eng::Ref<eng::GameObject> CameraObj;         ///< gameplay camera object, hidden while an effect plays
    eng::Ref<eng::GameObject> spaceShipCam, heliCam, FlyingCamera, flyingBusCamera;
    float cameraFar = 1000.0f;                   ///< the robot camera's far clip distance

    // --- Canvases and buttons ---
    eng::Ref<eng::GameObject> robotCanvas, carCanvas, spaceShipCanvas, heliCanvas, FlyingCarCanvas, flyingBusCanvas;
    eng::Ref<eng::GameObject> spaceshipControls;
    eng::Ref<eng::GameObject> FlyingCarTransformBtn;  ///< only the fifth character may fly the car
    eng::Ref<eng::GameObject> flyingBusTransformBtn;  ///< only the fifth character may fly the bus
    eng::Ref<eng::GameObject> spaceShipToRobotBtn, heliToRobotBtn;

    // --- Transformation effects, each ending with its completion event ---
    eng::Ref<eng::GameObject> robotToBus, busToRobot, robotToCar, carToRobot;
    eng::Ref<eng::GameObject> robotToSpaceship, spaceShipToRobot, robotToHeli, HeliToRobot;

    std::vector<eng::Ref<eng::GameObject>> ObjectsToHideOnPlane;  ///< exist only while a ground form is active
    eng::Ref<CreateAI> AiCreateScript;                            ///< the traffic spawner following ground/air forms

    // --- Driving ---
    eng::Ref<vehicle::DriveButton> right, left;   ///< touch steering buttons; optional
    eng::Ref<eng::GameObject> brakeSound;         ///< on in vehicle forms, off in the robot
    eng::MaterialPtr glassMat;                    ///< the car's glass
    eng::MaterialPtr glassMatForFeatureBus;       ///< the featured bus's glass
    eng::Color color;                             ///< the last glass colour written

    // --- Play start ---
    eng::Ref<eng::GameObject> modeObjective, JetModeObjective, jetsDesroyedText;
    bool isInAir = false;  ///< the robot is falling after an air form; set by the content that starts the fall
    eng::Ref<FallCamHandler> fallHandler;  ///< ends the robot's fall
    eng::MaterialPtr defaultSkybox;        ///< the sky put back when the spaceship lands
    /// Called when the robot leaves the spaceship: the content that starts its fall.
    std::function<void()> onSpaceShipLeft;

    /// The minimap's followed transform, set by content when a minimap is present.
    std::function<void(eng::Transform&)> setMinimapTarget;
    /// Handling preset chosen for the car and the buses.
    static constexpr int kVehiclePreset = 4;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    /// Takes the robot and car bodies from MainManager.
    void AssignObjects();
    /// The form set-up of each mode when play begins.
    void InitializeGame();

    void TransformToCar();
    void TransformToBus();
    void TransformToRobot();
    void ShowCarFromRobot();
    void ShowBusFromRobot();
    void showRobotFromCar();
    void showRobotFromBus();

    // --- The air forms: into one, ground-only objects and traffic go; back on the ground they return. ---
    /// Robot to helicopter, 20 above the robot, with its effect.
    void TransformToHeliCopter();
    void ShowHeliFromRobot();
    /// Helicopter to robot where the helicopter flies, with its effect.
    void HelicopterToRobot();
    void CompleteHeliToRobot();
    /// Robot to spaceship where the robot stands, with its effect. Back through TransformToRobot.
    void TransformToSpaceShip();
    void ShowSpaceShipFromRobot();
    void showRobotFromAeroPlane();
    /// Car to flying car 20 above it, and back where it flies; no effect.
    void TransformToFlyingCar();
    void TransformFromFlyingCarToCar();
    /// The featured bus to the flying bus and back; no effect.
    void TransformToFlyingBus();
    void TransformFromFlyingBusToBus();
    /// Destroys every flying enemy.
    void hideAllFlyingEnemies();
    /// The robot's height after leaving the spaceship, from any altitude.
    static constexpr float kSpaceShipDropHeight = 30.0f;
    /// How far above the robot or car a helicopter or flying car appears.
    static constexpr float kAirLift = 20.0f;

    /// Sets the robot, car, spaceship and heli canvases; logs "EnableCanvas Called". The fifth flag does nothing.
    void EnableCanvas(bool rCanvas, bool cCanvas, bool sSCanvas, bool hCanvas, bool mCanvas);
    /// Points enemies, traffic and minimap at the current body.
    void UpdateAiPlayer();
    /// Every AI fighter chases `target`.
    void ChangeAiTarget(eng::Transform& target);
    /// Ground-only objects and traffic on (ground forms) or off (air forms).
    void HandlePlaneObjects(bool val);
    /// Hides every body and air camera (the level is won).
    void HideAllPlayers();
    /// Vehicle camera back to its chase view.
    void HandleCameraLock();
    void changeMaterialAlpha(float val);
    void ChangeMaterialAlphaForFeatureBus(float val);
    /// End of a health portal's cutscene: robot canvas, robot camera and robot back; fade panel off.
    void Healing_cutsceneEnd();
    void AssignCullingMask() {}
    void EnabeFlyingSpawnPoints() {}

    /// The body of `form` (the character's bus for `bus`); null for a form without one.
    eng::GameObject* BodyOf(playerstate form) const;
    /// The character's bus.
    eng::GameObject* CurrentBus() const;

private:
    void DetachRobotCamera();
    void SetSteeringSlowRamp(bool slow);
    void SelectVehiclePreset(eng::GameObject& body);
    void PutOnGround(eng::GameObject& body, const eng::Vec3& near);
    void FollowWithVehicleCamera(eng::GameObject& body);
    void SetRobotCameraEnabled(bool on);
    void SetVehicleCameraEnabled(bool on);
    void PlayFormMusic(playerstate form);
    void ShowRobotAfterEffect(eng::GameObject* effect);
    void LeaveSpaceShip();
    void StartSpaceShipAtEffect();
    void FlyFromGround(eng::GameObject* ground, eng::GameObject* flyer, eng::GameObject* camera, eng::GameObject* canvas,
                       playerstate form);
    void LandFromFlight(eng::GameObject* flyer, eng::GameObject* ground, eng::GameObject* camera, eng::GameObject* canvas,
                        playerstate form);
};

}  // namespace game
