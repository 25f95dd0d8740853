// The opening sky dive of every normal level: the robot rides the aeroplane along its animated
// path, leaves it at a marked point or on the dive button, falls steered by a joystick, is caught
// by the hoverboard (a strong lift for a second, then a glide) and lands; two seconds of real
// time after the landing the level proper begins. Volumes along the path (TriggerHandlerSkyDive)
// and two animation events of the robot, relayed by its PowersHandler, drive the steps.
//
// The canvas switches are inline so the level start can call them without linking this module.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <vector>

namespace eng {
class Animator;
}
namespace character {
class Climbing;
class FollowCamera;
class ThirdPersonController;
}  // namespace character

namespace game {

class CreateAI;

/// Where the sky dive is; Inactive before the aeroplane phase and in the tutorial.
enum class SkyDivePhase { Inactive, InPlane, FreeFall, HoverboardLift, HoverboardGlide, Landed, LevelRunning };

/// One follow-camera setting of the dive: distance, height, orbit offset, tilt limits.
struct SkyDiveCameraSetting {
    float distance, height, horizontalAngleOffset, minVerticalAngle, maxVerticalAngle;
};

class SkyDiveManager : public eng::Behaviour {
public:
    /// The live manager (the first one created); null outside the level scene.
    static inline SkyDiveManager* instance = nullptr;

    /// The view while riding the hoverboard: far behind and high.
    static constexpr SkyDiveCameraSetting kHoverboardCamera{15.0f, 6.0f, 15.8f, -20.0f, 15.0f};
    /// The view of normal play, back after the hoverboard jump and on landing.
    static constexpr SkyDiveCameraSetting kNormalCamera{7.73f, 5.36f, 15.8f, -20.0f, 15.0f};
    static constexpr float kNormalGravity = -10.0f;     ///< m/s², the controller's extra gravity in play
    static constexpr float kHoverLiftGravity = 110.0f;  ///< m/s² while the hoverboard lifts
    static constexpr float kHoverGlideGravity = 2.0f;   ///< m/s² while it glides
    static constexpr float kHoverLiftSeconds = 1.0f;    ///< game seconds of lift
    static constexpr float kLandingWaitSeconds = 2.0f;  ///< real seconds from landing to play
    static constexpr float kBoostedPlaneSpeed = 2.5f;   ///< the plane's animation speed after a boost

    eng::Ref<character::ThirdPersonController> _thirdPersonController;  ///< the robot's controller
    eng::Ref<character::FollowCamera> _thirdPersonCamera;  ///< the robot's follow camera rig
    eng::Ref<eng::Animator> tpsAnimator;                   ///< the robot's animator (bool "HoverBoard")
    eng::Ref<CreateAI> _createAi;                          ///< the traffic spawner, enabled after landing
    std::vector<eng::Ref<eng::GameObject>> objsToEnableAfterLanding;  ///< level content shown after landing
    eng::Ref<character::Climbing> _freeClimb;              ///< climbing, enabled after landing
    eng::Ref<eng::GameObject> tpsPlayer;                   ///< the robot
    std::vector<eng::Ref<eng::GameObject>> robotControls;  ///< shown by EnableRobotControls
    eng::Ref<eng::Transform> playerSpawnpoint;             ///< where the robot leaves the plane (the door)
    eng::Ref<eng::GameObject> tpsCamera;                   ///< the follow camera object; its far clip changes
    eng::Ref<eng::GameObject> airplane;                    ///< the plane
    eng::Ref<eng::Animator> airplaneAnimator;              ///< flies the plane along its path
    eng::Ref<eng::GameObject> airplaneCamera;              ///< the plane's camera
    eng::Ref<eng::GameObject> diveBtn;                     ///< the dive button, shown at a marked point
    eng::Ref<eng::GameObject> openHoverBoardBtn;           ///< the hoverboard button
    eng::Ref<eng::GameObject> hoverboard;                  ///< the board under the robot's feet
    eng::Ref<eng::GameObject> joystick;                    ///< steers the fall
    eng::Ref<eng::GameObject> airplaneCanvas;             ///< the plane's controls
    eng::Ref<eng::GameObject> generalCanvas;               ///< the normal game canvas
    std::vector<eng::Ref<eng::GameObject>> props;          ///< shown by EnableProps
    eng::Ref<eng::GameObject> introCutscene;               ///< the city introduction
    eng::Ref<eng::GameObject> boostSpeedBtn;               ///< speeds the plane up
    eng::Ref<eng::GameObject> airAudioSound;               ///< wind of the fall

    void Awake() override {
        if (!instance) instance = this;
    }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    const eng::OpTable& Ops() const override;

    /// The aeroplane phase: general canvas off, aeroplane canvas on; the plane flies by its own animation.
    void InitPlaneJump() {
        SetCanvases(false);
        phase_ = SkyDivePhase::InPlane;
    }
    /// The general canvas on and the aeroplane canvas off (true), or the other way round.
    void SetCanvases(bool general) {
        if (generalCanvas) generalCanvas->SetActive(general);
        if (airplaneCanvas) airplaneCanvas->SetActive(!general);
    }

    /// The boost button: the plane's animation runs 2.5 times as fast from now on.
    void BoostPlaneSPeed();
    /// A dive-button volume: shows the dive button.
    void EnableDiveBtn();
    /// The robot leaves the plane at the door and falls.
    void PerformPlaneJump();
    /// The hoverboard catches the robot: a 1 s lift (restarted by a second call), then a glide.
    void OpenHoverBoard();
    void DisableParachuteBtn();
    /// Robot animation event: the hoverboard jump is over, the normal view comes back.
    void OnHoverboardJumpComplete();
    /// Robot landing event: the sky dive ends; play begins 2 real seconds later.
    void OnSkyDiveComplete();
    void EnableRobotControls();
    void EnableProps();
    /// City introduction cutscene events.
    void StartCityIntroCutscene();
    void StopCityIntroCutscene();

    /// Applies one camera setting to the follow camera.
    void ApplyCamera(const SkyDiveCameraSetting& setting);
    /// The far clip plane of the follow camera.
    void SetFarClip(float metres);

    SkyDivePhase phase() const { return phase_; }

    eng::Routine AfterLanding();
    eng::Routine HoverboardGlide();

private:
    void SetAnimatorBool(eng::Animator* animator, const char* name, bool value);
    void SetExtraGravity(float value);

    SkyDivePhase phase_ = SkyDivePhase::Inactive;
    eng::Coroutine glide_;
};

}  // namespace game
