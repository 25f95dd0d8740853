/*
 * Swaps the parent link between a droid's body and its trigger sphere to put the droid to sleep or
 * wake it. The link itself is the state: IsParked reads it, and the trigger handlers check it so
 * that a second player collider does not repeat a swap.
 */
#include "game/enemies/droids/AIActivator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace game {

namespace {
constexpr float kAwakeWidening = 1.1f;  // leaving needs a step past where entering was
}

void AIActivator::OnEnable() {
    // Runs once: a later enable could otherwise record the widened radius as the base, turning 20
    // m into 22 m and then 24.2 m.
    if (filled_) return;
    filled_ = true;
    if (!targetCharacter && transform().parent()) targetCharacter = transform().parent()->gameObject();
    if (!sphereCollider) sphereCollider = GetComponent<eng::SphereCollider>();
    if (sphereCollider) activeRadius = sphereCollider->radius();
}

bool AIActivator::IsParked() const {
    return targetCharacter && targetCharacter->transform().parent() == &const_cast<AIActivator*>(this)->transform();
}

void AIActivator::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag("Player") && IsParked()) Activate();
}

void AIActivator::OnTriggerExit(eng::Collider& other) {
    if (other.CompareTag("Player") && !IsParked()) Deactivate();
}

void AIActivator::Activate() {
    if (!targetCharacter) return;
    eng::Transform& body = targetCharacter->transform();
    // The body leaves the sphere before the sphere is hung under it; the other order would make
    // each the parent of the other.
    body.SetParent(transform().parent());
    targetCharacter->SetActive(true);
    transform().SetParent(&body);
    if (sphereCollider) sphereCollider->SetRadius(activeRadius * kAwakeWidening);
}

void AIActivator::Deactivate() {
    if (!targetCharacter) return;
    eng::Transform& body = targetCharacter->transform();
    // The sphere moves out first, so hiding the body below does not switch off the trigger that
    // has to wake it.
    transform().SetParent(body.parent());
    body.SetParent(&transform());
    targetCharacter->SetActive(false);
    if (sphereCollider) sphereCollider->SetRadius(activeRadius);
}

}  // namespace game
