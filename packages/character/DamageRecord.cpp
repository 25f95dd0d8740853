/*
 * Delivers a hit as a message, asking the collider's own object first, so a part with its own
 * handler takes the damage in place of the whole body.
 */
#include "packages/character/DamageRecord.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace character {

bool SendDamage(eng::Collider& hit, const DamageRecord& record) {
    eng::GameObject& first = hit.gameObject();
    if (first.SendMessage(kApplyDamageOp, record)) return true;
    eng::Rigidbody* body = hit.attachedRigidbody();
    // The comparison avoids asking the same object twice.
    if (body && &body->gameObject() != &first) return body->gameObject().SendMessage(kApplyDamageOp, record);
    return false;
}

}  // namespace character
