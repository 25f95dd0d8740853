// On the robot: the skateboard and the hoverboard. A pickup's touch offers the board for a
// rewarded video; the video's reward mounts it. On a board the robot rides forward, turns with
// the "Horizontal" axis, jumps with a spin trick and steps off by its exit button; mounting one
// board while on the other swaps them directly.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <vector>

namespace eng {
class Animator;
class BoxCollider;
}  // namespace eng
namespace character {
class CharacterInput;
class Climbing;
class FollowCamera;
class ThirdPersonController;
}  // namespace character

namespace game {

class SkateBoarder : public eng::Behaviour {
public:
    static constexpr float kTurnDegreesPerSecond = 20.0f;  ///< at full axis
    static constexpr float kPickupOffSeconds = 35.0f;      ///< real time a touched pickup stays off
    static constexpr float kExitSeconds = 0.5f;            ///< from stepping off to the board going
    static constexpr float kTrickSeconds = 2.5f;           ///< length of the jump trick
    static constexpr float kSkateRestYaw = -178.0f;        ///< the skateboard's rest yaw under the feet

    std::vector<eng::Ref<eng::GameObject>> skateboardControls, hoverboardControls;  ///< hidden while riding
    eng::Ref<character::ThirdPersonController> thirdPersonController;
    eng::Ref<character::Climbing> freeClimb_Ref;
    eng::Ref<eng::GameObject> SkateExit_Button, HoverExit_Button, SkateJump_Button;
    eng::Ref<eng::GameObject> SkateBoard, HoverBoard;  ///< under the feet; active = riding it
    eng::Ref<character::FollowCamera> thirdPersonCamera_Ref;
    eng::Ref<eng::GameObject> rewardedVideoPanelForSkateboard, rewardedVideoPanelForHovreboard;
    eng::Ref<eng::GameObject> checkConnectionPanel;
    eng::Ref<eng::BoxCollider> boxCollider;  ///< the pickup last touched
    eng::Ref<eng::Animator> animator;        ///< the robot's; empty: the one on this object or below
    float jumpForce = 5000000.0f;            ///< force for one physics step along the robot's up
    bool rideForward = true;                 ///< hold the controller's stick forward while riding

    const eng::OpTable& Ops() const override;
    void FixedUpdate() override;
    void Update() override;

    // --- Offer ---
    void DisableBoxColliderForDelay(eng::BoxCollider& collider);
    void ShowRewardedPanelForSkateboard();
    void ShowRewardedPanelForHoverboard();
    void OnShowRewardedVideoForSkateboardBtnClick();
    void OnShowRewardedVideoForHoverboardBtnClick();
    void OnSkateboardRewardedCancelBtnClick();
    void OnHoverboardRewardedCancelBtnClick();
    // --- Riding ---
    void SkateBoardEnter_Func();
    void HoverBoardEnter_Func();
    void SkateBoardExit_Func();
    void HoverBoardExit_Func();
    void JumpBoard();
    void EndSkating();
    void EndHovering();
    void stopJumpanim();

    bool skating() const { return SkateBoard && SkateBoard->activeSelf(); }
    bool hovering() const { return HoverBoard && HoverBoard->activeSelf(); }
    bool riding() const { return skating() || hovering(); }

private:
    eng::Animator* Anim() const;
    void Play(const char* state) const;
    void SetBool(const char* name, bool value) const;
    void SetClimbing(bool on) const;
    /// Hands the stick to the ride (forward along the robot) or back to the player.
    void TakeStick(bool ride);
    eng::Routine ReenableAfter(eng::Ref<eng::BoxCollider> collider);
    bool OfferVideo(void (SkateBoarder::*mount)());

    eng::Ref<eng::Transform> stickFrame_;  // the controller's input frame before the ride
    bool stickTaken_ = false;
    bool cameraLocked_ = false;  // the turn locked the follow camera
};

}  // namespace game
