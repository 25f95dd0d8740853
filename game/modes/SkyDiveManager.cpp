/*
 * Runs the sky dive as steps called from outside, which switch objects, camera and gravity; the
 * main ones also set phase_. The phase is recorded but not checked here, so callers must keep the
 * order: plane, jump, hoverboard, landing. Two coroutines carry the timed parts: HoverboardGlide
 * turns the lift into a glide, and AfterLanding starts the level. The handle of the first is kept
 * in glide_, so a second catch or an early landing can stop it.
 */
#include "game/modes/SkyDiveManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/behaviours/Show.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MenuSelection.h"
#include "packages/character/Climbing.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

namespace game {
namespace {

/// The robot's animation knows it is diving by this bool (when its controller has it), so the
/// landing at the end of the fall plays the clip that reports the landing.
constexpr const char* kDivingBool = "SkyDive";
constexpr const char* kHoverBoardBool = "HoverBoard";

}  // namespace

const eng::OpTable& SkyDiveManager::Ops() const {
    // The quoted names are plain strings that the compiler does not tie to the methods, so
    // renaming a method leaves its text unchanged.
    static const eng::OpTable table{
        eng::Op("InitPlaneJump", &SkyDiveManager::InitPlaneJump),
        eng::Op("BoostPlaneSPeed", &SkyDiveManager::BoostPlaneSPeed),
        eng::Op("EnableDiveBtn", &SkyDiveManager::EnableDiveBtn),
        eng::Op("PerformPlaneJump", &SkyDiveManager::PerformPlaneJump),
        eng::Op("OpenHoverBoard", &SkyDiveManager::OpenHoverBoard),
        eng::Op("DisableParachuteBtn", &SkyDiveManager::DisableParachuteBtn),
        eng::Op("OnHoverboardJumpComplete", &SkyDiveManager::OnHoverboardJumpComplete),
        eng::Op("OnSkyDiveComplete", &SkyDiveManager::OnSkyDiveComplete),
        eng::Op("EnableRobotControls", &SkyDiveManager::EnableRobotControls),
        eng::Op("EnableProps", &SkyDiveManager::EnableProps),
        eng::Op("StartCityIntroCutscene", &SkyDiveManager::StartCityIntroCutscene),
        eng::Op("StopCityIntroCutscene", &SkyDiveManager::StopCityIntroCutscene),
    };
    return table;
}

void SkyDiveManager::Start() {
    // Pending means that the TutorialLevel key is absent and skipCutScene is off. Otherwise Start
    // leaves the far clip alone until a later step sets it.
    const bool tutorialPending =
        !eng::PlayerPrefs::HasKey(SaveKeys::TutorialLevel) && !MainMenuManager::skipCutScene;
    if (tutorialPending) SetFarClip(250.0f);
}

void SkyDiveManager::SetFarClip(float metres) {
    if (!tpsCamera) return;
    if (auto* cam = tpsCamera->GetComponentInChildren<eng::Camera>(true)) cam->farClipPlane = metres;
}

void SkyDiveManager::ApplyCamera(const SkyDiveCameraSetting& s) {
    character::FollowCamera* cam = _thirdPersonCamera.get();
    if (!cam) return;
    cam->distance = s.distance;
    cam->height = s.height;
    cam->horizontalAngleOffset = s.horizontalAngleOffset;
    cam->minVerticalAngle = s.minVerticalAngle;
    cam->maxVerticalAngle = s.maxVerticalAngle;
}

void SkyDiveManager::SetAnimatorBool(eng::Animator* animator, const char* name, bool value) {
    // A negative index means the controller lacks the parameter, so the call is dropped instead of
    // setting an unknown bool.
    if (!animator || !animator->controller() || animator->controller()->FindParameter(name) < 0) return;
    animator->SetBool(name, value);
}

void SkyDiveManager::SetExtraGravity(float value) {
    if (_thirdPersonController) _thirdPersonController->extraGravity = value;
}

void SkyDiveManager::BoostPlaneSPeed() {
    if (airplaneAnimator) airplaneAnimator->speed = kBoostedPlaneSpeed;
    Show(boostSpeedBtn, false);
}

void SkyDiveManager::EnableDiveBtn() { Show(diveBtn, true); }

void SkyDiveManager::PerformPlaneJump() {
    if (tpsPlayer) {
        // The robot is placed before it is activated, so it becomes active at the door. Without a
        // spawn point it falls from where it already stands.
        if (playerSpawnpoint) tpsPlayer->transform().SetPosition(playerSpawnpoint->position());
        tpsPlayer->SetActive(true);
        // A body that slept through the flight starts the fall from rest at the door.
        if (auto* body = tpsPlayer->GetComponent<eng::Rigidbody>(); body && !body->isKinematic())
            body->SetVelocity(eng::Vector3::zero);
        eng::Physics::SyncTransforms();
    } else {
        eng::Log::Error("SkyDiveManager: no tpsPlayer to drop from the plane; give the manager the robot");
    }
    // From here on the steps run even without a robot: after the error the plane still goes and
    // the phase still becomes FreeFall.
    Show(airplane, false);
    Show(airplaneCamera, false);
    SetFarClip(1000.0f);
    Show(diveBtn, false);
    Show(boostSpeedBtn, false);
    Show(joystick, true);
    Show(airAudioSound, true);
    SetAnimatorBool(tpsAnimator.get(), kDivingBool, true);
    phase_ = SkyDivePhase::FreeFall;
}

void SkyDiveManager::OpenHoverBoard() {
    Show(openHoverBoardBtn, false);
    Show(hoverboard, true);
    // Extra gravity goes from the normal -10 to 110 for the lift; HoverboardGlide lowers it to 2
    // after one game second.
    SetExtraGravity(kHoverLiftGravity);
    // A second catch starts the lift over: the earlier switch to the glide must not cut it short.
    if (glide_) StopCoroutine(glide_);
    glide_ = StartCoroutine(HoverboardGlide());
    ApplyCamera(kHoverboardCamera);
    SetAnimatorBool(tpsAnimator.get(), kHoverBoardBool, true);
    phase_ = SkyDivePhase::HoverboardLift;
}

eng::Routine SkyDiveManager::HoverboardGlide() {
    co_await eng::WaitForSeconds(kHoverLiftSeconds);
    SetExtraGravity(kHoverGlideGravity);
    // With the handle cleared, a later catch or landing does not try to stop a finished routine.
    glide_ = {};
    phase_ = SkyDivePhase::HoverboardGlide;
}

// Hides the hoverboard button and nothing more; gravity, camera and phase stay as they are.
void SkyDiveManager::DisableParachuteBtn() { Show(openHoverBoardBtn, false); }

// Changes the view alone; the normal extra gravity comes back in OnSkyDiveComplete.
void SkyDiveManager::OnHoverboardJumpComplete() { ApplyCamera(kNormalCamera); }

// Expects one call per landing, since each call starts another AfterLanding and with it another
// InitializeGame.
void SkyDiveManager::OnSkyDiveComplete() {
    // Landing inside the lift second: the pending glide would leave every later jump floating.
    if (glide_) {
        StopCoroutine(glide_);
        glide_ = {};
    }
    // Climbing comes on at once, while the traffic and the general canvas wait for AfterLanding.
    if (_freeClimb) _freeClimb->SetEnabled(true);
    Show(airAudioSound, false);
    Show(hoverboard, false);
    SetFarClip(250.0f);
    eng::Animator* controllerAnimator = _thirdPersonController ? _thirdPersonController->animator.get() : nullptr;
    SetAnimatorBool(controllerAnimator, kHoverBoardBool, false);
    // PerformPlaneJump set this bool through tpsAnimator, which also serves here when the
    // controller gives no animator.
    SetAnimatorBool(controllerAnimator ? controllerAnimator : tpsAnimator.get(), kDivingBool, false);
    SetExtraGravity(kNormalGravity);
    ApplyCamera(kNormalCamera);
    phase_ = SkyDivePhase::Landed;
    StartCoroutine(AfterLanding());
}

eng::Routine SkyDiveManager::AfterLanding() {
    // Real time keeps the wait at two seconds even if the game's time scale changes.
    co_await eng::WaitForSecondsRealtime(kLandingWaitSeconds);
    Show(airplaneCanvas, false);
    // A missing MainManager skips InitializeGame alone: the canvas, the traffic and the landing
    // objects still come on, and the phase still reaches LevelRunning.
    if (MainManager* mm = MainManager::instance) mm->InitializeGame();
    else eng::Log::Error("SkyDiveManager: no MainManager in the scene; the level cannot start after the landing");
    Show(generalCanvas, true);
    if (_createAi) _createAi->SetEnabled(true);
    for (auto& go : objsToEnableAfterLanding) Show(go, true);
    phase_ = SkyDivePhase::LevelRunning;
}

void SkyDiveManager::EnableRobotControls() {
    for (auto& go : robotControls) Show(go, true);
}

void SkyDiveManager::EnableProps() {
    for (auto& go : props) Show(go, true);
}

void SkyDiveManager::StartCityIntroCutscene() {
    // A far clip of 1 cuts nearly everything from the follow camera's view during the cutscene.
    // StopCityIntroCutscene raises it to 350, so the two calls belong together.
    SetFarClip(1.0f);
    Show(introCutscene, true);
}

void SkyDiveManager::StopCityIntroCutscene() {
    Show(introCutscene, false);
    SetFarClip(350.0f);
    Show(generalCanvas, true);
}

}  // namespace game
