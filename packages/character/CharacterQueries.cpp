/*
 * Separates a character's own colliders from the rest of the world. BodyRoot finds the top of the
 * character, and the other queries drop whatever hangs below the root they are given.
 */
#include "packages/character/CharacterQueries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace character {

eng::Transform& BodyRoot(eng::Transform& t) {
    eng::Transform* found = &t;
    // The walk continues past the first Rigidbody, so a held gun with its own body still resolves
    // to its carrier.
    for (eng::Transform* p = &t; p; p = p->parent())
        if (p->gameObject().GetComponent<eng::Rigidbody>()) found = p;
    return *found;
}

bool IsOwnCollider(const eng::Collider& c, const eng::Transform& self) {
    return c.transform().IsChildOf(self);
}

bool RaycastIgnoringSelf(const eng::Vec3& origin, const eng::Vec3& direction, float maxDistance, uint32_t layerMask,
                         const eng::Transform& self, eng::RaycastHit& hit) {
    for (const eng::RaycastHit& h :
         eng::Physics::RaycastAll(origin, direction, maxDistance, layerMask, eng::QueryTriggerInteraction::Ignore)) {
        // The first foreign hit wins, so the result is the nearest only because hits come in order
        // of distance. With no such hit, `hit` is left unchanged.
        if (h.collider && !IsOwnCollider(*h.collider, self)) {
            hit = h;
            return true;
        }
    }
    return false;
}

bool SolidOverlapIgnoringSelf(const eng::Vec3& center, float radius, uint32_t layerMask, const eng::Transform& self) {
    for (eng::Collider* c : eng::Physics::OverlapSphere(center, radius, layerMask, eng::QueryTriggerInteraction::Ignore))
        if (c && !IsOwnCollider(*c, self)) return true;
    return false;
}

}  // namespace character
