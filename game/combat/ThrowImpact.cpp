/*
 * Arm opens a timed window that Update counts down, and inside it a collision must pass several
 * filters before the damage receiver it reached takes the blow.
 */
#include "game/combat/ThrowImpact.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/DamageManager.h"

namespace game {

void ThrowImpact::Arm(eng::GameObject& thrower) {
    thrower_ = thrower;
    struck_.clear();
    armedLeft_ = kArmedSeconds;
}

void ThrowImpact::Update() {
    if (armedLeft_ > 0) armedLeft_ -= eng::Time::deltaTime;
}

void ThrowImpact::OnCollisionEnter(const eng::Collision& collision) {
    if (!armed() || !collision.collider) return;
    eng::GameObject& hit = collision.collider->gameObject();
    if (thrower_ && hit.transform().IsChildOf(thrower_->transform())) return;
    auto* receiver = hit.GetComponentInParent<DamageManager>();
    if (!receiver || receiver->isPlayer || &receiver->gameObject() == &gameObject()) return;
    // A body with several colliders can report several hits, so the receiver's object is compared,
    // not the collider. Arm empties the list, so the next throw can strike it again.
    for (auto& s : struck_)
        if (s.get() == &receiver->gameObject()) return;
    struck_.push_back(receiver->gameObject());
    receiver->ApplyDamage(DamagePack{kDamage, gameObject()});
}

}  // namespace game
