/*
 * Remembers the pose its object has at Start and restores it, either `delay` seconds after the
 * Health beside it reports a death or at once when it drops more than `fallLimit` below that pose.
 * Both ways end in Respawn; the delayed one finds it by the name listed in Ops, which must match
 * the string given to Invoke.
 */
#include "content/robotplayground/PlaygroundRespawn.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/character/AIFighter.h"
#include "packages/character/Health.h"

namespace content {

const eng::OpTable& PlaygroundRespawn::Ops() const {
    static const eng::OpTable table{eng::Op("Respawn", &PlaygroundRespawn::Respawn)};
    return table;
}

void PlaygroundRespawn::Start() {
    spawnPosition_ = transform().position();
    spawnRotation_ = transform().rotation();
    auto* health = GetComponent<character::Health>();
    if (!health || hooked_) return;
    hooked_ = true;
    // The listener holds a Ref, so a death reported after this component is gone does nothing.
    eng::Ref<PlaygroundRespawn> self(this);
    health->onDeath.AddListener([self] {
        PlaygroundRespawn* r = self.get();
        if (!r) return;
        if (r->hideWhileDead) r->gameObject().SetActive(false);
        r->Invoke("Respawn", r->delay);  // delayed calls run while hidden
    });
}

void PlaygroundRespawn::Update() {
    if (transform().position().y < spawnPosition_.y - fallLimit) Respawn();
}

void PlaygroundRespawn::Respawn() {
    if (auto* body = GetComponent<eng::Rigidbody>(); body && !body->isKinematic()) body->SetVelocity(eng::Vector3::zero);
    transform().SetPositionAndRotation(spawnPosition_, spawnRotation_);
    // Hand the teleport to physics now, before an interpolated body's pose is drawn over it.
    eng::Physics::SyncTransforms();
    // A fighter is revived through AIFighter, and its agent is warped as well so that navigation
    // restarts from the spawn point.
    if (auto* fighter = GetComponent<character::AIFighter>()) {
        fighter->Revive();
        if (fighter->agent()) fighter->agent()->Warp(spawnPosition_);
    } else if (auto* health = GetComponent<character::Health>()) {
        health->Revive();
    }
    if (hideWhileDead) gameObject().SetActive(true);
}

}  // namespace content
