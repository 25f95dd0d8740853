/*
 * The timing of an attack is separate from its damage here. Attack starts the animation and books
 * Strike by its operation name, and Strike tests the space in front of the body when it runs, not
 * when the attack began. A target that steps out during the delay is therefore missed, and
 * something else standing there is hit.
 */
#include "packages/character/AIMelee.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/character/CharacterQueries.h"

#include <algorithm>
#include <vector>

namespace character {

AIMelee::AIMelee() {
    attackRange = 1.8f;
    attackInterval = 1.2f;
}

const eng::OpTable& AIMelee::Ops() const {
    static const eng::OpTable table{eng::Op("Strike", &AIMelee::StrikeOp)};
    return table;
}

void AIMelee::Attack(eng::Transform& target) {
    SetAnimTrigger("attack");
    if (strikeDelay >= 0.0f) Invoke("Strike", strikeDelay);
}

int AIMelee::Strike() {
    // A delayed call or animation event can arrive after the fighter died or was disabled.
    if (isDead() || !isActiveAndEnabled()) return 0;
    eng::Transform& self = BodyRoot(transform());
    const eng::Vec3 center = self.position() + self.forward() * strikeReach + eng::Vector3::up * strikeHeight;
    std::vector<const eng::GameObject*> struck;
    int sent = 0;
    for (eng::Collider* c : eng::Physics::OverlapSphere(center, strikeRadius, strikeLayers,
                                                         eng::QueryTriggerInteraction::Ignore)) {
        if (!c || IsOwnCollider(*c, self)) continue;
        eng::Rigidbody* body = c->attachedRigidbody();
        // Colliders sharing a Rigidbody share one key, so a body with three colliders in the
        // sphere takes 20 points, not 60.
        const eng::GameObject* key = body ? &body->gameObject() : &c->gameObject();
        if (std::find(struck.begin(), struck.end(), key) != struck.end()) continue;
        struck.push_back(key);
        DamageRecord record;
        record.value = damage;
        record.hitPosition = c->ClosestPoint(center);
        record.sender = &transform();
        if (SendDamage(*c, record)) ++sent;
    }
    return sent;
}

}  // namespace character
