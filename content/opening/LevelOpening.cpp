/*
 * Assembles the opening of a level: the flight, the cutscene, the controls and the diving robot
 * are built first, then handed to a SkyDiveManager and a GameEnable that share one root object.
 * This code creates and connects; running the phases is left to those two components. The robot
 * must already be on the MainManager, because both the rigging and the wiring read from it.
 */
#include "content/opening/LevelOpening.h"

#include "content/opening/AeroplaneFlight.h"
#include "content/opening/OpeningSounds.h"
#include "content/opening/SkyDiveCanvas.h"
#include "content/opening/SkyDiveRobot.h"
#include "content/opening/StoryCutscene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/GameEnable.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

namespace content {

LevelOpening BuildLevelOpening(const LevelOpeningParts& p) {
    LevelOpening out;
    game::MainManager& mm = p.mm;
    eng::GameObject* robot = mm.Robot.get();
    if (!robot) {
        // Nothing has been created yet, so a level without a robot gets no half-built opening and
        // the caller receives a result with every reference unset.
        eng::Log::Error("LevelOpening: the level has no robot yet; build the forms before the opening");
        return out;
    }

    eng::GameObject& gameContainer = eng::GameObject::Create("GameContainer");
    AeroplaneFlight flight = BuildAeroplaneFlight(gameContainer.transform(), p.landing);
    gameContainer.SetActive(false);
    // The cutscene dereferences the flight's container for its handover, so the flight has to be
    // built before it.
    StoryCutscene story = BuildStoryCutscene(p.landing, p.character, *flight.container);
    SkyDiveCanvas controls = BuildSkyDiveCanvas();
    SkyDiveRobot diver = RigForSkyDive(*robot, p.character, p.th.robotCam.get());

    eng::GameObject& root = eng::GameObject::Create("LevelOpening");
    auto& sky = root.AddComponent<game::SkyDiveManager>();
    auto& enabler = root.AddComponent<game::GameEnable>();
    eng::GameObject& wind = eng::GameObject::Create("AirAudio", root.transform());
    auto& windSource = wind.AddComponent<eng::AudioSource>();
    windSource.clip = OpeningSounds::Wind();
    windSource.loop = true;
    windSource.volume = 0.5f;
    wind.SetActive(false);

    // The normal game canvas is the HUD the score block sits on; it waits for the landing.
    eng::GameObject* hud = mm.scorePanel ? &mm.scorePanel->transform().root().gameObject() : nullptr;
    // The whole hierarchy above the score panel is hidden, not just the panel. Without a panel hud
    // stays null and generalCanvas is left unset below.
    if (hud) hud->SetActive(false);

    sky._thirdPersonController = robot->GetComponent<character::ThirdPersonController>();
    sky._thirdPersonCamera = p.th.robotCam;
    sky.tpsAnimator = robot->GetComponent<eng::Animator>();
    sky._createAi = p.traffic;
    sky._freeClimb = diver.climbing;
    sky.tpsPlayer = *robot;
    if (mm.robotCanvas) sky.robotControls.push_back(mm.robotCanvas);
    sky.playerSpawnpoint = flight.door;
    sky.tpsCamera = mm.robotCam;
    sky.airplane = flight.plane;
    sky.airplaneAnimator = flight.animator;
    sky.airplaneCamera = flight.camera;
    sky.diveBtn = controls.diveButton;
    sky.openHoverBoardBtn = controls.hoverButton;
    sky.hoverboard = diver.hoverboard;
    sky.joystick = controls.fallControls;
    sky.airplaneCanvas = controls.canvas;
    if (hud) sky.generalCanvas = *hud;
    sky.boostSpeedBtn = controls.boostButton;
    sky.airAudioSound = wind;
    if (mm.objectivePanel) sky.objsToEnableAfterLanding.push_back(mm.objectivePanel);
    // Listed in a tutorial run too; only the hiding of levelStart depends on the tutorial check
    // further down.
    sky.objsToEnableAfterLanding.push_back(p.levelStart);

    enabler.cutSceneContainer = story.container;
    enabler.gameContainer = gameContainer;
    if (p.city) enabler.environment = *p.city;
    enabler.airplaneContainer = flight.container;
    // This assignment replaces the list, so it has to come before the two push_back calls.
    enabler.objectsToDisableOnStart = {*robot};
    if (mm.robotCanvas) enabler.objectsToDisableOnStart.push_back(mm.robotCanvas);
    if (mm.objectivePanel) enabler.objectsToDisableOnStart.push_back(mm.objectivePanel);

    // A tutorial run plays in the training yard: no dive, play starts at once.
    if (!game::GameEnable::TutorialPending()) {
        p.levelStart.SetActive(false);
        // Traffic is disabled as a component, not hidden as an object, and reaches the manager
        // through _createAi instead of the after-landing list.
        p.traffic.SetEnabled(false);
        // Hidden from the start, not from the enabler's Start: they begin their hunt (their own
        // Start) only when they are first shown, after the landing.
        if (p.enemies) {
            p.enemies->SetActive(false);
            sky.objsToEnableAfterLanding.push_back(*p.enemies);
        }
    }

    out.enabler = enabler;
    out.skyDive = sky;
    out.gameContainer = gameContainer;
    out.cutSceneContainer = story.container;
    return out;
}

}  // namespace content
