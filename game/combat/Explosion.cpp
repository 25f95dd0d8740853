/*
 * Explode gathers the colliders in reach, skips triggers, and scales both damage and push by one
 * shared falloff measured to the object's origin.
 */
#include "game/combat/Explosion.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/DamageInfo.h"

namespace game {

float Explosion::Falloff(const eng::Vec3& offset, float radius) {
    // Returning early for a zero or negative radius also keeps the division below from dividing by
    // zero.
    if (radius <= 0.0f) return 0.0f;
    // The clamp matters because a collider can reach into the sphere while its object's origin
    // lies outside; the result is then 0, not negative.
    return eng::Mathf::Clamp01(1.0f - glm::dot(offset, offset) / (radius * radius));
}

void Explosion::Explode() {
    for (eng::Collider* c : eng::Physics::OverlapSphere(transform().position(), effectRadius, effectLayers)) {
        if (c->isTrigger()) continue;
        eng::GameObject& go = c->gameObject();
        const eng::Vec3 d = go.transform().position() - transform().position();
        // With the defaults, an origin 3 m away along x gives f = 1 − 9/25 = 0.64, so 3.2 damage
        // and an impulse of 5 × 0.64 × 3 = 9.6.
        const float f = Falloff(d, effectRadius);
        if (auto* health = go.GetComponent<IHealth>()) {
            DamageInfo info;
            info.type = DamageType::Explosion;
            info.amount = f * effectDamage;
            info.direction = -transform().forward();
            health->OnDamage(info);
        }
        // Flat on purpose: the blast pushes sideways and never lifts.
        if (auto* body = go.GetComponent<eng::Rigidbody>())
            body->AddForce({effectForce * f * d.x, 0.0f, effectForce * f * d.z}, eng::ForceMode::Impulse);
    }
}

}  // namespace game
