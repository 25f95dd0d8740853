/*
 * Keeps the ride's state in the boards themselves: a board that is active is being ridden, and
 * skating(), hovering() and riding() read just that. A panel button asks for a video, whose reward
 * calls an Enter function to show the board and take the stick. An Exit function gives the stick
 * back at once but leaves the board active until the delayed End function hides it. In between,
 * Update pushes the robot forward and FixedUpdate turns it and locks the camera.
 */
#include "game/modes/SkateBoarder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Network.h"
#include "game/ads/AdsManager.h"
#include "game/behaviours/RotateObject.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/Climbing.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

namespace game {
namespace {

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool on) {
    for (auto& go : list) Show(go, on);
}
RotateObject* Rotator(const eng::Ref<eng::GameObject>& board) { return board ? board->GetComponent<RotateObject>() : nullptr; }

}  // namespace

const eng::OpTable& SkateBoarder::Ops() const {
    // EndSkating, EndHovering and stopJumpanim are also named as strings in the Invoke calls
    // below, so a rename has to cover both places.
    static const eng::OpTable table{
        eng::Op("EndSkating", &SkateBoarder::EndSkating),
        eng::Op("EndHovering", &SkateBoarder::EndHovering),
        eng::Op("stopJumpanim", &SkateBoarder::stopJumpanim),
        eng::Op("SkateBoardEnter_Func", &SkateBoarder::SkateBoardEnter_Func),
        eng::Op("HoverBoardEnter_Func", &SkateBoarder::HoverBoardEnter_Func),
        eng::Op("SkateBoardExit_Func", &SkateBoarder::SkateBoardExit_Func),
        eng::Op("HoverBoardExit_Func", &SkateBoarder::HoverBoardExit_Func),
        eng::Op("JumpBoard", &SkateBoarder::JumpBoard),
    };
    return table;
}

eng::Animator* SkateBoarder::Anim() const {
    if (animator) return animator.get();
    // With no animator assigned, the search runs again on each call; its result is not kept.
    return gameObject().GetComponentInChildren<eng::Animator>();
}

void SkateBoarder::Play(const char* state) const {
    if (eng::Animator* a = Anim()) a->Play(state);
}

void SkateBoarder::SetBool(const char* name, bool value) const {
    if (eng::Animator* a = Anim()) a->SetBool(name, value);
}

void SkateBoarder::SetClimbing(bool on) const {
    if (freeClimb_Ref) freeClimb_Ref->SetEnabled(on);
}

// --- Offer ---

void SkateBoarder::DisableBoxColliderForDelay(eng::BoxCollider& collider) {
    boxCollider = collider;
    collider.SetEnabled(false);
    // The coroutine holds its own reference, so touching a second pickup during the wait replaces
    // boxCollider without stopping the first from coming back.
    StartCoroutine(ReenableAfter(boxCollider));
}

eng::Routine SkateBoarder::ReenableAfter(eng::Ref<eng::BoxCollider> collider) {
    // Real time keeps the wait the same length when game time is slowed or stopped. The pickup may
    // be gone by then, hence the check after it.
    co_await eng::WaitForSecondsRealtime(kPickupOffSeconds);
    if (collider) collider->SetEnabled(true);
}

void SkateBoarder::ShowRewardedPanelForSkateboard() { Show(rewardedVideoPanelForSkateboard, true); }
void SkateBoarder::ShowRewardedPanelForHoverboard() { Show(rewardedVideoPanelForHovreboard, true); }

// True means a video was requested, not that it was watched: mount runs only from the reward
// callback. With no network or no video ready, the connection panel is shown instead and nothing
// is mounted.
bool SkateBoarder::OfferVideo(void (SkateBoarder::*mount)()) {
    AdsManager* ads = AdsManager::instance;
    const bool ready = ads && (ads->isNimboRewardedVideoAvailable() || ads->isQuarraRewardedAvailable);
    if (!eng::Network::IsReachable() || !ready) {
        Show(checkConnectionPanel, true);
        return false;
    }
    // The reward can arrive after this object is destroyed, so the callback holds a reference it
    // can test instead of a bare pointer.
    eng::Ref<SkateBoarder> self(this);
    ads->ShowRewardedNimboPriority([self, mount] {
        if (self) (self.get()->*mount)();
    });
    return true;
}

void SkateBoarder::OnShowRewardedVideoForSkateboardBtnClick() {
    Show(rewardedVideoPanelForSkateboard, false);
    OfferVideo(&SkateBoarder::SkateBoardEnter_Func);
}

void SkateBoarder::OnShowRewardedVideoForHoverboardBtnClick() {
    Show(rewardedVideoPanelForHovreboard, false);
    OfferVideo(&SkateBoarder::HoverBoardEnter_Func);
}

void SkateBoarder::OnSkateboardRewardedCancelBtnClick() { Show(rewardedVideoPanelForSkateboard, false); }
void SkateBoarder::OnHoverboardRewardedCancelBtnClick() { Show(rewardedVideoPanelForHovreboard, false); }

// --- Riding ---

void SkateBoarder::SkateBoardEnter_Func() {
    if (hovering()) {
        Show(HoverExit_Button, false);
        Show(HoverBoard, false);
        Play("HoverboardExit");
        SetBool("Hoverboard", false);
        // Called directly, not after the usual delay: it hides the jump button that both boards
        // share, and the lines below must show it again afterwards.
        EndHovering();
    }
    SetClimbing(false);
    Play("SkateBoardEnter");
    SetBool("Skateboard", true);
    ShowAll(skateboardControls, false);
    Show(SkateExit_Button, true);
    Show(SkateJump_Button, true);
    Show(SkateBoard, true);
    TakeStick(true);
}

void SkateBoarder::HoverBoardEnter_Func() {
    if (skating()) {
        Show(SkateExit_Button, false);
        Show(SkateBoard, false);
        Play("SkateExit");
        SetBool("Skateboard", false);
        Invoke("EndSkating", kExitSeconds);
    }
    SetClimbing(false);
    Show(HoverBoard, true);
    SetBool("Hoverboard", true);
    Play("HoverboardEnter");
    ShowAll(hoverboardControls, false);
    Show(HoverExit_Button, true);
    Show(SkateJump_Button, true);
    TakeStick(true);
}

// The controls and climbing return at once, but the board stays active for the half second of the
// exit animation, so riding() holds and the axis still turns the robot until EndSkating.
void SkateBoarder::SkateBoardExit_Func() {
    Play("SkateExit");
    SetBool("Skateboard", false);
    SetClimbing(true);
    ShowAll(skateboardControls, true);
    TakeStick(false);
    Invoke("EndSkating", kExitSeconds);
}

void SkateBoarder::HoverBoardExit_Func() {
    Play("HoverboardExit");
    SetBool("Hoverboard", false);
    SetClimbing(true);
    ShowAll(hoverboardControls, true);
    TakeStick(false);
    Invoke("EndHovering", kExitSeconds);
}

void SkateBoarder::EndSkating() {
    Show(SkateBoard, false);
    Show(SkateJump_Button, false);
    Show(SkateExit_Button, false);
}

void SkateBoarder::EndHovering() {
    Show(HoverBoard, false);
    Show(HoverExit_Button, false);
    // A delayed call can land after the skateboard has been mounted, and that ride still needs the
    // shared jump button.
    if (!skating()) Show(SkateJump_Button, false);
}

void SkateBoarder::JumpBoard() {
    // Jumping only from the ground keeps repeated presses from adding force in mid-air.
    if (!thirdPersonController || !thirdPersonController->isGrounded()) return;
    // The force acts for one physics step, so the speed gained is jumpForce times the step length
    // divided by the mass; changing any of the three changes the jump.
    if (auto* body = GetComponent<eng::Rigidbody>()) body->AddForce(transform().up() * jumpForce, eng::ForceMode::Force);
    Play("SkateBoardJump");
    if (skating())
        if (auto* r = Rotator(SkateBoard)) r->SetEnabled(true);
    if (hovering())
        if (auto* r = Rotator(HoverBoard)) r->SetEnabled(true);
    Invoke("stopJumpanim", kTrickSeconds);
}

void SkateBoarder::stopJumpanim() {
    if (skating()) {
        Play("SkateBoardSprint");
        if (auto* r = Rotator(SkateBoard)) r->SetEnabled(false);
        // The spin can stop at any angle, so the board is put back to its rest pose under the
        // feet.
        SkateBoard->transform().SetLocalEulerAngles({0, kSkateRestYaw, 0});
    }
    if (hovering()) {
        Play("HoverBoardSprint");
        if (auto* r = Rotator(HoverBoard)) r->SetEnabled(false);
        HoverBoard->transform().SetLocalRotation(eng::Quaternion::identity);
    }
}

void SkateBoarder::TakeStick(bool ride) {
    auto* input = GetComponent<character::CharacterInput>();
    character::ThirdPersonController* c = thirdPersonController.get();
    // Repeated calls with the same value do nothing. On a swap the stick is already taken, and
    // saving the frame again would store the robot's own transform as the one to restore.
    if (ride && !stickTaken_) {
        // The ride holds the stick forward along the robot itself, so the board keeps its line
        // whatever the camera does; the player only turns it.
        stickTaken_ = true;
        if (input) input->SetEnabled(false);
        if (c) {
            stickFrame_ = c->cameraTransform;
            c->cameraTransform = transform();
        }
    } else if (!ride && stickTaken_) {
        stickTaken_ = false;
        if (c) {
            c->cameraTransform = stickFrame_;
            // Update has been feeding full forward and sprint; this clears them before the
            // player's own input is switched back on.
            c->ClearInput();
        }
        if (input) input->SetEnabled(true);
    }
}

void SkateBoarder::Update() {
    if (!stickTaken_ || !thirdPersonController) return;
    if (rideForward) {
        // {0, 1} is full forward, and it means the robot's forward because TakeStick made the
        // robot's transform the input frame.
        thirdPersonController->SetMoveInput({0, 1});
        thirdPersonController->SetSprint(true);
    }
}

void SkateBoarder::FixedUpdate() {
    // Off the board the axis reads as zero, so stepping off in mid-turn also reaches the branch
    // that lifts the camera lock.
    const float axis = riding() ? eng::Input::GetAxis("Horizontal") : 0.0f;
    if (axis != 0.0f) {
        // Scaling by the step length makes the turn independent of the physics rate: half axis
        // held for 3 s gives 20 * 0.5 * 3 = 30 degrees.
        const eng::Quat turn = eng::AngleAxis(kTurnDegreesPerSecond * axis * eng::Time::fixedDeltaTime, eng::Vector3::up);
        // The turn multiplies from the left, so it goes round the world's up axis even when the
        // robot leans. A body moved by physics is turned through physics, otherwise the transform
        // is set directly.
        if (auto* body = GetComponent<eng::Rigidbody>(); body && !body->isKinematic()) body->MoveRotation(turn * body->rotation());
        else transform().SetRotation(turn * transform().rotation());
        if (thirdPersonCamera_Ref) thirdPersonCamera_Ref->lockRotation = true;
        cameraLocked_ = true;
    } else if (cameraLocked_) {
        // Only a lock of our own is lifted: other parts of the game lock the camera too.
        cameraLocked_ = false;
        if (thirdPersonCamera_Ref) thirdPersonCamera_Ref->lockRotation = false;
    }
}

}  // namespace game
