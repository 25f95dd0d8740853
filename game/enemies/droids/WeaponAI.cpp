/*
 * Holds the firing gate, range test and pitch aiming that concrete weapons build on. Fire marks
 * the weapon busy, stamps the time and starts FireRoutine, which a subclass overrides to launch
 * something. The cooldown therefore runs from the trigger, not from the end of the routine.
 */
#include "game/enemies/droids/WeaponAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/droids/Sight.h"

namespace game {
namespace {

// The target's own collider comes before one on its children; nullptr when neither exists.
eng::Collider* ColliderOf(eng::Transform& target) {
    eng::GameObject& go = target.gameObject();
    if (auto* c = go.GetComponent<eng::Collider>()) return c;
    return go.GetComponentInChildren<eng::Collider>();
}

}  // namespace

void WeaponAI::Awake() {
    if (!weaponTransform) weaponTransform = transform();
    // Dates the last shot one cooldown back, so the weapon need not wait before its first.
    lastFireTime = static_cast<float>(eng::Time::time) - cooldown;
    OnAwake();
}

bool WeaponAI::IsInRange(eng::Transform& target) {
    eng::Collider* c = ColliderOf(target);
    if (!c || !weaponTransform) return false;
    return Sight::IsVisible(c->bounds(), *weaponTransform, fov, rangeMin, rangeMax);
}

bool WeaponAI::IsCoolingDown() const { return lastFireTime + cooldown > static_cast<float>(eng::Time::time); }

void WeaponAI::Fire() {
    if (IsCoolingDown() || !CanFire()) return;
    isFiring = true;
    lastFireTime = static_cast<float>(eng::Time::time);
    if (animator) animator->SetTrigger("fire");
    StartCoroutine(FireRoutine());
}

// An override must clear isFiring too, or a CanFire that tests it stays false.
eng::Routine WeaponAI::FireRoutine() {
    isFiring = false;
    co_return;
}

void WeaponAI::Seek(eng::Transform& target) {
    if (!seek || !weaponTransform) return;
    eng::Collider* c = ColliderOf(target);
    const eng::Vec3 aim = c ? c->bounds().center : target.position();
    const eng::Vec3 d = aim - weaponTransform->position();
    if (d == eng::Vector3::zero) return;
    float pitch = eng::EulerFromQuat(eng::LookRotation(d, eng::Vector3::up)).x;
    // Upward pitch comes out as 360 minus the angle. With a limit of 30, 350 (10 up) stays and 300
    // (60 up) becomes 330; downward, 50 becomes 30.
    if (pitch > 180.0f) pitch = eng::Mathf::Clamp(pitch, 360.0f - seekMaxAngle, 360.0f);
    else pitch = eng::Mathf::Clamp(pitch, 0.0f, seekMaxAngle);
    weaponTransform->SetLocalRotation(eng::QuatFromEuler({pitch, 0.0f, 0.0f}));
}

}  // namespace game
