#include "packages/weapons/DamagePack.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace weapons {

bool SendDamage(eng::GameObject& target, const DamagePack& pack) { return target.SendMessage(kApplyDamage, pack); }

bool SendDamage(eng::Collider& hit, const DamagePack& pack) {
    if (SendDamage(hit.gameObject(), pack)) return true;
    // Bodies often keep their receiver on the root while the colliders sit on child parts.
    eng::Rigidbody* body = hit.attachedRigidbody();
    if (body && &body->gameObject() != &hit.gameObject()) return SendDamage(body->gameObject(), pack);
    return false;
}

}  // namespace weapons
