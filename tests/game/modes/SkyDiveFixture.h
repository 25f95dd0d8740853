// A small sky dive: the manager with a robot (controller, animator with the dive's bools, follow
// camera), a plane flying a straight keyed path with its camera, the two canvases and the
// buttons, and a level manager to start when the dive lands. Nothing of the city.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "packages/character/Climbing.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "support/GameFixture.h"

#include <memory>

namespace game::test {

// Builds the few objects a sky dive needs and wires them into its manager by hand. SetUp prepares
// the saved progress and the time scale; a test then calls Build, which makes the level manager,
// the robot and the plane, hands them to the dive manager and runs two frames. Hidden returns the
// object it was given, so creating and hiding fit in one expression. Shown and FarClip read the
// result, and `mm` reaches the level manager.
inline eng::GameObject& Hidden(eng::GameObject& go) {
    go.SetActive(false);
    return go;
}

class SkyDiveTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::PlayerPrefs::Close();
        eng::Time::timeScale = 1.0f;
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    }
    void TearDown() override {
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
        // Time scale is global, so a dive that slowed or stopped time would otherwise carry over
        // into the next test.
        eng::Time::timeScale = 1.0f;
    }

    /// The plane flies +Z at 50 m/s for 20 s from (0, 300, 0).
    static std::shared_ptr<eng::AnimatorController> PlanePath() {
        auto c = std::make_shared<eng::AnimatorController>();
        // 1000 m in 20 s gives the 50 m/s: after 5 s the plane is at z = 250, still 300 m up.
        c->AddState("Fly", eng::ClipBuilder("Path").Key("", 0, {0, 300, 0}).Key("", 20, {0, 300, 1000}).Build());
        return c;
    }

    SkyDiveManager& Build() {
        eng::GameObject& level = eng::GameObject::Create("Level");
        mm = &level.AddComponent<MainManager>();
        mm->pointsToScore = {1000};

        // Hidden before its components are added, so the robot stays out of the scene until
        // something shows it.
        eng::GameObject& robot = Hidden(eng::GameObject::Create("Robot"));
        robot.tag = "Player";
        auto& controller = robot.AddComponent<character::ThirdPersonController>();
        auto anim = std::make_shared<eng::AnimatorController>();
        // The parameters have to be declared here because the controller is built in code; only
        // `grounded` starts true.
        anim->AddBool("HoverBoard");
        anim->AddBool("SkyDive");
        anim->AddBool("grounded", true);
        anim->AddState("Idle");
        auto& animator = robot.AddComponent<eng::Animator>();
        animator.SetController(anim);
        controller.animator = animator;
        auto& climbing = robot.AddComponent<character::Climbing>();
        climbing.SetEnabled(false);
        mm->Robot = robot;
        character::FollowCamera& cam = character::FollowCamera::Create("RobotCamera", &robot.transform());

        eng::GameObject& plane = eng::GameObject::Create("Plane");
        plane.tag = "Airplane";
        plane.AddComponent<eng::BoxCollider>().SetSize({10, 2, 10});
        // Kinematic, so gravity and collisions cannot push the plane off its keyed path.
        plane.AddComponent<eng::Rigidbody>().SetKinematic(true);
        auto& planeAnim = plane.AddComponent<eng::Animator>();
        planeAnim.SetController(PlanePath());
        eng::GameObject& door = eng::GameObject::Create("Door", plane.transform());
        // A child of the plane, so the spawn point travels with it, 2 m to the side.
        door.transform().SetLocalPosition({2, 0, 0});
        eng::GameObject& planeCam = eng::GameObject::Create("PlaneCamera");
        planeCam.AddComponent<eng::Camera>();

        eng::GameObject& traffic = eng::GameObject::Create("Traffic");
        auto& spawner = traffic.AddComponent<CreateAI>();
        // Off from the start, so no traffic appears unless something enables it.
        spawner.SetEnabled(false);

        eng::GameObject& root = eng::GameObject::Create("SkyDive");
        // The fields below are filled before the next frame runs, so the manager's first update
        // finds everything in place.
        auto& sky = root.AddComponent<SkyDiveManager>();
        sky._thirdPersonController = controller;
        sky._thirdPersonCamera = cam;
        sky.tpsAnimator = animator;
        sky._createAi = spawner;
        sky._freeClimb = climbing;
        sky.tpsPlayer = robot;
        sky.playerSpawnpoint = &door.transform();
        sky.tpsCamera = cam.gameObject();
        sky.airplane = plane;
        sky.airplaneAnimator = planeAnim;
        sky.airplaneCamera = planeCam;
        sky.generalCanvas = eng::GameObject::Create("GeneralCanvas");
        sky.airplaneCanvas = Hidden(eng::GameObject::Create("AirplaneCanvas"));
        // The dive button and joystick are hidden in their own right, so showing the canvas is not
        // enough for them. The boost and hover buttons appear together with the canvas.
        sky.diveBtn = Hidden(eng::GameObject::Create("DiveButton", sky.airplaneCanvas->transform()));
        sky.boostSpeedBtn = eng::GameObject::Create("BoostButton", sky.airplaneCanvas->transform());
        sky.joystick = Hidden(eng::GameObject::Create("Joystick", sky.airplaneCanvas->transform()));
        sky.openHoverBoardBtn = eng::GameObject::Create("HoverButton", sky.airplaneCanvas->transform());
        sky.hoverboard = Hidden(eng::GameObject::Create("Board", robot.transform()));
        sky.airAudioSound = Hidden(eng::GameObject::Create("Wind"));
        sky.objsToEnableAfterLanding = {Hidden(eng::GameObject::Create("Objective")),
                                        Hidden(eng::GameObject::Create("LevelStart"))};
        // Gives the new components their first two frames before the test acts.
        Tick(2);
        return sky;
    }

    // Counts the parents too, so a button on a hidden canvas is not shown even if its own flag is
    // set.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    static float FarClip(const SkyDiveManager& sky) {
        // Passing true includes inactive objects, so the value can be read while the robot's
        // camera is switched off.
        return sky.tpsCamera->GetComponentInChildren<eng::Camera>(true)->farClipPlane;
    }

    // Null until Build has run.
    MainManager* mm = nullptr;
};

}  // namespace game::test
