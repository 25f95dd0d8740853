/*
 * Every frame the nearest collider that passes the cone test sets the rotation: the object looks
 * at the chosen point, or copies the body's rotation when none passes.
 */
#include "game/combat/AimAssist.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace game {

bool AimAssist::FindTarget(eng::Vec3& point) const {
    const eng::Transform& ref = body ? *body : transform().root();
    const eng::Vec3 from = transform().position();
    const eng::Vec3 ahead = eng::Normalized(ref.forward());
    const float minCos = std::cos(coneDegrees * eng::Mathf::Deg2Rad);
    float best = range;
    bool found = false;
    for (eng::Collider* c : eng::Physics::OverlapSphere(from, range, targetMask, eng::QueryTriggerInteraction::Ignore)) {
        eng::Vec3 at = c->transform().position() + eng::Vec3{0, aimHeight, 0};
        // A low target whose pivot is its middle (a hovering car) is aimed at, not over.
        const eng::Bounds b = c->bounds();
        // With pivot and centre at 1 m and a half-height of 0.8 m, the cap is 1.4 m, not 3.2 m.
        at.y = std::min(at.y, b.center.y + b.extents.y * 0.5f);
        const eng::Vec3 to = at - from;
        const float d = glm::length(to);
        // The half-metre floor is tested first, so the division never meets a zero length.
        if (d < 0.5f || d >= best || glm::dot(to / d, ahead) < minCos) continue;
        best = d;
        point = at;
        found = true;
    }
    return found;
}

void AimAssist::Update() {
    const eng::Transform& ref = body ? *body : transform().root();
    eng::Vec3 target;
    if (FindTarget(target)) transform().LookAt(target);
    else transform().SetRotation(ref.rotation());
}

}  // namespace game
