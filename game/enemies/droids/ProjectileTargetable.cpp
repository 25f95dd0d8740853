/*
 * Replaces the straight flight of Projectile with steering, while the base still runs collision,
 * life time and bursting after each Move. A launch resets heading and speed but may keep the
 * previous target, since the object is reused. Without a target or its collider it flies straight.
 */
#include "game/enemies/droids/ProjectileTargetable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/droids/PlayerBodies.h"

namespace game {
namespace {
constexpr float kCloseDistance = 1.0f;  // inside this the missile dips to strike the body
constexpr float kCloseDip = 0.25f;
constexpr float kOvershotDegrees = 90.0f;
}  // namespace

void ProjectileTargetable::OnEnable() {
    Projectile::OnEnable();
    dir = transform().forward();
    currentSpeed = 0.0f;
    // On nullptr the target of the last flight stays, and the collider is looked up again from it
    // either way.
    if (eng::GameObject* body = PlayerBodies::ForMissile()) targetObject = *body;
    targetCollider = targetObject ? targetObject->GetComponent<eng::Collider>() : nullptr;
}

void ProjectileTargetable::SetTarget(eng::GameObject* target) {
    targetObject = target;
    targetCollider = target ? target->GetComponent<eng::Collider>() : nullptr;
}

void ProjectileTargetable::Move() {
    if (!targetObject || !targetCollider) {
        Projectile::Move();
        return;
    }
    const float dt = eng::Time::deltaTime;
    // Swings between -0.5 and 0.5 over two seconds, so a noise of 2 shifts the aim up to 1 m to
    // each side.
    const float weave = eng::Mathf::PingPong(static_cast<float>(eng::Time::time), 1.0f) - 0.5f;
    const eng::Vec3 aim = targetCollider->bounds().center + transform().right() * noise * weave;
    const eng::Vec3 to = aim - transform().position();
    eng::Vec3 desired = eng::Normalized(to);
    if (glm::length(to) < kCloseDistance) desired += eng::Vector3::down * kCloseDip;
    const float angle = eng::Angle(transform().forward(), desired);
    // A share of the remaining turn: at 0.02 s and the default precision, 2 * 0.02 * 1.3 = 0.052
    // per frame, or 0.026 when the target is behind.
    dir = eng::Slerp(dir, desired, (angle > kOvershotDegrees ? 1.0f : 2.0f) * dt * seekPrecision);
    if (dir != eng::Vector3::zero) transform().SetRotation(eng::LookRotation(dir, eng::Vector3::up));
    currentSpeed = eng::Mathf::Lerp(currentSpeed, speed, dt * acceleration);
    Advance(dir, currentSpeed * dt);
}

}  // namespace game
