/*
 * Moves and turns a Rigidbody capsule from stored input. Each fixed step tests the ground, makes a
 * camera-relative wish from the move input, steers the horizontal velocity towards it, handles a
 * jump and turns the body. Update passes the outcome to the Animator, while OnAnimatorMove
 * collects root motion for the next fixed step to use. Awake finds or adds the parts this needs,
 * and nothing moves without a body. Under external control only the ground test and landing event
 * go on.
 */
#include "packages/character/ThirdPersonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "packages/character/CharacterQueries.h"
#include "packages/character/Health.h"

#include <cmath>

namespace character {

namespace {
// Right after take-off the feet are still within groundCheckDistance of the floor; the ground
// test waits this long so a jump is not cancelled by its own starting point.
constexpr double kJumpGroundGrace = 0.15;
}  // namespace

void ThirdPersonController::Awake() {
    eng::GameObject& go = gameObject();
    eng::Rigidbody* body = go.GetComponent<eng::Rigidbody>();
    if (!body) {
        body = &go.AddComponent<eng::Rigidbody>();
        body->SetMass(80.0f);
        body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    }
    // The capsule stays upright: only this controller turns it, about the vertical.
    body->SetConstraints(body->constraints() | eng::kFreezeRotation);
    body_ = body;
    eng::CapsuleCollider* capsule = go.GetComponent<eng::CapsuleCollider>();
    if (!capsule) {
        capsule = &go.AddComponent<eng::CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
    }
    capsule_ = capsule;
    Health* h = go.GetComponent<Health>();
    health_ = h ? h : &go.AddComponent<Health>();
    if (!animator) animator = go.GetComponentInChildren<eng::Animator>(true);
}

void ThirdPersonController::SetMoveInput(const eng::Vec2& input) {
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) {
        // A NaN kept here would spread through the wish into the body's velocity.
        moveInput_ = {0, 0};
        return;
    }
    moveInput_ = {eng::Mathf::Clamp(input.x, -1.0f, 1.0f), eng::Mathf::Clamp(input.y, -1.0f, 1.0f)};
}

void ThirdPersonController::ClearInput() {
    moveInput_ = {0, 0};
    sprintHeld_ = walkHeld_ = jumpRequested_ = false;
}

eng::Vec3 ThirdPersonController::moveDirection() const {
    eng::Vec3 forward = eng::Vector3::forward, right = eng::Vector3::right;
    if (eng::Transform* cam = cameraTransform.get()) {
        // Only the yaw is used, so a camera looking down does not shorten the forward direction or
        // push into the floor.
        const float yaw = cam->eulerAngles().y;
        const eng::Quat turn = eng::AngleAxis(yaw, eng::Vector3::up);
        forward = turn * eng::Vector3::forward;
        right = turn * eng::Vector3::right;
    }
    eng::Vec3 dir = forward * moveInput_.y + right * moveInput_.x;
    const float len = glm::length(dir);
    // Diagonal input (1, 1) has length 1.41 and is cut to 1, so it is no faster than straight
    // ahead. Shorter input keeps its length, so a half-tilted stick gives half speed.
    return len > 1.0f ? dir / len : dir;
}

float ThirdPersonController::horizontalSpeed() const {
    if (!body_) return 0.0f;
    const eng::Vec3 v = body_->velocity();
    return std::sqrt(v.x * v.x + v.z * v.z);
}

Health* ThirdPersonController::health() const { return health_.get(); }
float ThirdPersonController::currentHealth() const { return health_ ? health_->currentHealth() : 0.0f; }
void ThirdPersonController::SetCurrentHealth(float value) {
    if (health_) health_->SetCurrentHealth(value);
}

eng::Vec3 ThirdPersonController::feetPosition() const {
    const eng::Transform& t = transform();
    if (!capsule_) return t.position();
    const eng::Vec3 c = capsule_->center();
    // The bottom of the capsule: centre 0.9 and height 1.8 give local y 0.
    return t.TransformPoint(eng::Vec3(c.x, c.y - capsule_->height() * 0.5f, c.z));
}

bool ThirdPersonController::CheckGround() {
    if (eng::Time::time - lastJumpTime_ < kJumpGroundGrace) return grounded_ = false;
    const float radius = capsule_ ? capsule_->radius() * transform().lossyScale().x : 0.4f;
    // Slightly narrower than the capsule, so a wall touching its side does not count as ground.
    const float probe = radius * 0.9f;
    const eng::Vec3 up = eng::Vector3::up;
    // Places the sphere's lowest point groundCheckDistance below the feet. With radius 0.4 the
    // probe is 0.36 and its centre sits 0.36 minus that distance above them.
    const eng::Vec3 center = feetPosition() + up * (probe - groundCheckDistance);
    grounded_ = SolidOverlapIgnoringSelf(center, probe, groundLayers, BodyRoot(transform()));
    return grounded_;
}

void ThirdPersonController::SetExternalControl(bool value) {
    external_ = value;
    // FixedUpdate returns before its sprint step under external control, so a sprint must be ended
    // here or it would stay on.
    if (value) SetSprinting(false);
}

bool ThirdPersonController::TakeJumpRequest() {
    // Reading clears the request, so one press gives one jump. Under external control FixedUpdate
    // leaves the request alone for the caller of this method.
    const bool r = jumpRequested_;
    jumpRequested_ = false;
    return r;
}

void ThirdPersonController::SetSprinting(bool value) {
    // Events are raised on a change only, though FixedUpdate calls this every step.
    if (sprinting_ == value) return;
    sprinting_ = value;
    if (value) onSprintStart.Invoke();
    else onSprintFinish.Invoke();
}

void ThirdPersonController::Turn(const eng::Vec3& direction, float dt) {
    const eng::Vec3 flat(direction.x, 0, direction.z);
    const eng::Quat current = body_->rotation() * rootTurn_;
    // Used up once, so the same animated turn is not applied again in the next step.
    rootTurn_ = eng::Quaternion::identity;
    eng::Quat next = current;
    // With almost no input there is no direction to face; the root turn alone still applies.
    if (glm::length(flat) > 0.05f) {
        const eng::Quat wanted = eng::LookRotation(eng::Normalized(flat), eng::Vector3::up);
        // freeRotationSpeed is in full turns per second: 1 at a step of 0.02 s allows 7.2 degrees.
        next = eng::RotateTowards(current, wanted, freeRotationSpeed * 360.0f * dt);
    }
    if (eng::Angle(next, body_->rotation()) > 1e-4f) body_->MoveRotation(next);
}

void ThirdPersonController::FixedUpdate() {
    if (!body_ || body_->isKinematic()) return;
    const float dt = eng::Time::fixedDeltaTime;
    // Read before CheckGround overwrites it, so onLand fires on the change from air to ground
    // only.
    const bool wasGrounded = grounded_;
    CheckGround();
    if (grounded_ && !wasGrounded) onLand.Invoke();
    if (external_) return;

    const eng::Vec3 up = eng::Vector3::up;
    eng::Vec3 v = body_->velocity();
    const eng::Vec3 wish = moveDirection();
    const float amount = glm::length(wish);
    const bool moving = amount > 0.1f;
    SetSprinting(sprintHeld_ && moving);
    // Holding walk reverses the default: it walks when running is the default and runs when it is
    // not. Sprinting counts as running either way.
    running_ = moving && (sprinting_ || runByDefault != walkHeld_);
    const float speed = sprinting_ ? sprintSpeed : (running_ ? runSpeed : walkSpeed);

    eng::Vec3 target = wish * speed;
    eng::Animator* anim = animator.get();
    // The animation's own velocity replaces the input speed, but is still approached at the
    // acceleration limit below.
    if (useRootMotion && anim && anim->isActiveAndEnabled()) target = rootVelocity_;
    const eng::Vec3 horizontal(v.x, 0, v.z);
    // With airControl 0 the horizontal velocity is kept unchanged in the air.
    const float accel = grounded_ ? acceleration : acceleration * eng::Mathf::Clamp01(airControl);
    const eng::Vec3 next = eng::MoveTowards(horizontal, eng::Vec3(target.x, 0, target.z), accel * dt);
    // Puts the vertical speed back, so steering does not disturb falling.
    v = next + up * glm::dot(v, up);

    if (jumpRequested_ && grounded_) {
        // Replaces the vertical speed instead of adding to it, so the take-off speed is the same
        // whatever it was before.
        v = next + up * jumpSpeed;
        grounded_ = false;
        lastJumpTime_ = eng::Time::time;
        SetAnimTrigger("jump");
        onJump.Invoke();
    }
    // A press made in the air is dropped here, not saved for the landing.
    jumpRequested_ = false;
    if (!grounded_) v += up * extraGravity * dt;
    body_->SetVelocity(v);
    Turn(wish, dt);
}

void ThirdPersonController::Update() {
    eng::Animator* anim = animator.get();
    if (!anim) return;
    if (useRootMotion) {
        anim->applyRootMotion = true;
        anim->rootMotionByScript = true;
    }
    SetAnimFloat("speed", horizontalSpeed());
    SetAnimBool("grounded", grounded_);
    SetAnimBool("run", running_);
    SetAnimBool("sprint", sprinting_);
}

void ThirdPersonController::OnAnimatorMove() {
    eng::Animator* anim = animator.get();
    if (!useRootMotion || !anim) return;
    const float dt = eng::Time::deltaTime;
    // A paused frame has a delta of 0 and would divide by zero.
    rootVelocity_ = dt > 0.0f ? anim->deltaPosition() / dt : eng::Vector3::zero;
    // Several frames can pass between two fixed steps, so turns are gathered until Turn uses them,
    // while the velocity simply takes the latest value.
    rootTurn_ = anim->deltaRotation() * rootTurn_;
}

void ThirdPersonController::OnDisable() {
    // Otherwise held input would still be acting when the component is enabled again.
    ClearInput();
    SetSprinting(false);
}

bool ThirdPersonController::AnimHas(const char* name) const {
    eng::Animator* anim = animator.get();
    // Parameters are optional: the setters below skip any the controller lacks.
    return anim && anim->controller() && anim->controller()->FindParameter(name) >= 0;
}
void ThirdPersonController::SetAnimBool(const char* name, bool value) {
    if (AnimHas(name)) animator->SetBool(name, value);
}
void ThirdPersonController::SetAnimFloat(const char* name, float value) {
    if (AnimHas(name)) animator->SetFloat(name, value);
}
void ThirdPersonController::SetAnimTrigger(const char* name) {
    if (AnimHas(name)) animator->SetTrigger(name);
}

}  // namespace character
