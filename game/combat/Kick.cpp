/*
 * Keeps a trigger collider in step with the component's enabled state and turns each touch of a
 * tagged object into hit effects and a push message.
 */
#include "game/combat/Kick.h"

#include "engine/core/GameObject.h"
#include "game/combat/Tornado.h"

namespace game {

void Kick::Awake() {
    if (!_collider) _collider = GetComponent<eng::Collider>();
    // Without a collider the kick stays inert; OnEnable and OnDisable test the same reference.
    if (!_collider) return;
    _collider->SetTrigger(true);
    _collider->SetEnabled(false);
}

void Kick::OnEnable() {
    if (_collider) _collider->SetEnabled(true);
}

void Kick::OnDisable() {
    if (_collider) _collider->SetEnabled(false);
}

void Kick::OnTriggerEnter(eng::Collider& other) {
    const bool enemy = other.CompareTag("Enemy");
    if (!enemy && !other.CompareTag("Vehicle")) return;
    eng::GameObject& root = BodyRoot(other);
    SprayHitEffects(root, other.transform().position(), kHitEffects);
    // Measured from the top of the kicker's hierarchy, not from the limb, so the push points away
    // from the whole body.
    const eng::Vec3 dir = eng::Normalized(other.transform().position() - transform().root().position());
    other.gameObject().SendMessageUpwards("ApplyForce", dir * (enemy ? kEnemyForce : kVehicleForce));
}

}  // namespace game
