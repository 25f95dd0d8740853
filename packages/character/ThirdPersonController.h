// A walking, running, jumping character on a dynamic capsule body. Input (from CharacterInput,
// an AI or the game) is a 2D stick relative to a camera's yaw; each physics step turns it into a
// velocity, turns the body towards where it goes, tests the ground and, while airborne, adds
// extraGravity along up. It keeps an Animator's parameters in step with what it does.
//
// Animator parameters it writes when the controller has them (others are left alone):
//   float "speed"     horizontal speed, m/s
//   bool  "grounded"  feet on solid ground
//   bool  "run"       moving faster than walking (running or sprinting)
//   bool  "sprint"    sprinting
//   trigger "jump"    set on take-off
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/character/CharacterEvent.h"

#include <cstdint>

namespace character {

class Health;

class ThirdPersonController : public eng::Behaviour {
public:
    float walkSpeed = 2.5f;            ///< m/s; default 2.5
    float runSpeed = 5.0f;             ///< m/s; default 5
    float sprintSpeed = 8.0f;          ///< m/s; default 8
    float acceleration = 40.0f;        ///< m/s² towards the wanted ground velocity; default 40
    float airControl = 0.25f;          ///< share of acceleration left in the air, 0..1; default 0.25
    float freeRotationSpeed = 2.0f;    ///< full turns per second towards the direction of motion; default 2
    float jumpSpeed = 6.0f;            ///< upward m/s at take-off; default 6
    float extraGravity = -10.0f;       ///< m/s² added along up every physics step while airborne; default -10
    bool useRootMotion = false;        ///< move by the animator's root deltas instead of the speeds; default false
    bool runByDefault = false;         ///< moving runs; the walk input walks. Default false (walks, walk input runs)
    float groundCheckDistance = 0.2f;  ///< metres below the feet that still count as ground; default 0.2
    uint32_t groundLayers = eng::Physics::DefaultRaycastLayers;  ///< what counts as ground; default all but layer 2
    eng::Ref<eng::Transform> cameraTransform;  ///< input is relative to its yaw; empty: world axes
    eng::Ref<eng::Animator> animator;  ///< driven as listed above; default: the one on this object or below

    Event<> onSprintStart;   ///< sprinting began
    Event<> onSprintFinish;  ///< sprinting ended (released, stopped moving, or control taken away)
    Event<> onJump;          ///< took off
    Event<> onLand;          ///< touched ground after being airborne

    /// The stick: x right, y forward, each -1..1, relative to cameraTransform's yaw.
    void SetMoveInput(const eng::Vec2& input);
    eng::Vec2 moveInput() const { return moveInput_; }
    /// Sprint held (only while moving).
    void SetSprint(bool held) { sprintHeld_ = held; }
    /// The other gait held: walk when running by default, run otherwise.
    void SetWalk(bool held) { walkHeld_ = held; }
    /// Jumps at the next physics step if grounded then.
    void Jump() { jumpRequested_ = true; }
    /// Drops every input: stick centred, nothing held, no jump pending.
    void ClearInput();
    /// The world direction the stick asks for (horizontal, length 0..1).
    eng::Vec3 moveDirection() const;

    bool isGrounded() const { return grounded_; }
    bool isSprinting() const { return sprinting_; }
    /// Horizontal speed of the body, m/s.
    float horizontalSpeed() const;
    eng::Rigidbody* rigidbody() const { return body_.get(); }
    eng::CapsuleCollider* capsule() const { return capsule_.get(); }

    /// The character's Health (added on Awake when missing).
    Health* health() const;
    float currentHealth() const;
    void SetCurrentHealth(float value);

    /// Another component (climbing, a cutscene) drives the body: locomotion, gravity extras and
    /// turning stop; grounding is still tested and a pending jump is kept for TakeJumpRequest.
    void SetExternalControl(bool value);
    bool isExternallyControlled() const { return external_; }
    /// Takes a pending jump request (true once per press).
    bool TakeJumpRequest();
    /// Tests the ground now; also runs every physics step.
    bool CheckGround();
    /// World position of the bottom of the capsule.
    eng::Vec3 feetPosition() const;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnAnimatorMove() override;

private:
    void SetSprinting(bool value);
    void Turn(const eng::Vec3& direction, float dt);
    void SetAnimBool(const char* name, bool value);
    void SetAnimFloat(const char* name, float value);
    void SetAnimTrigger(const char* name);
    bool AnimHas(const char* name) const;

    eng::Ref<eng::Rigidbody> body_;
    eng::Ref<eng::CapsuleCollider> capsule_;
    eng::Ref<Health> health_;
    eng::Vec2 moveInput_{0, 0};
    bool sprintHeld_ = false;
    bool walkHeld_ = false;
    bool jumpRequested_ = false;
    bool grounded_ = false;
    bool sprinting_ = false;
    bool external_ = false;
    bool running_ = false;
    double lastJumpTime_ = -1e9;
    eng::Vec3 rootVelocity_{0, 0, 0};  // from the animator's last root delta, m/s
    eng::Quat rootTurn_{1, 0, 0, 0};   // root turns not yet applied to the body
};

}  // namespace character
