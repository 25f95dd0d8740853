/*
 * Each frame the nearest living target in the cone is chosen from the body's position, then each
 * muzzle is turned from its own position, so guns set apart converge on it.
 */
#include "game/transform/AirGunAim.h"

#include "engine/core/Prefab.h"
#include "game/enemies/DamageManager.h"

#include <cmath>

namespace game {

eng::Vec3 AirGunAim::RestDirection() const {
    eng::Vec3 ahead = transform().forward();
    ahead.y = 0;
    // Flattening leaves almost nothing when the body points straight up or down; world +Z then
    // stands in, because a zero vector cannot be normalised.
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : eng::Vec3{0, 0, 1};
    const float p = glm::radians(restPitch);
    return glm::normalize(ahead * std::cos(p) - eng::Vec3{0, std::sin(p), 0});
}

void AirGunAim::Update() {
    const eng::Vec3 from = transform().position();
    const eng::Vec3 rest = RestDirection();
    const float minDot = std::cos(glm::radians(coneDegrees));
    DamageManager* best = nullptr;
    float bestDistance = range;
    for (DamageManager* d : eng::FindObjectsOfType<DamageManager>()) {
        if ((!d->isEnemy && !d->isJet) || d->isDead || d->HP <= 0) continue;
        const eng::Vec3 to = d->transform().position() + eng::Vec3{0, 1.0f, 0} - from;
        const float distance = glm::length(to);
        // bestDistance starts at the range, so one test covers both reach and nearness. A
        // 15-degree cone needs a dot product of at least about 0.966.
        if (distance < 1e-3f || distance > bestDistance || glm::dot(to / distance, rest) < minDot) continue;
        best = d;
        bestDistance = distance;
    }
    target_ = best;
    for (auto& m : muzzles) {
        if (!m) continue;
        const eng::Vec3 aim = best ? glm::normalize(best->transform().position() + eng::Vec3{0, 1.0f, 0} - m->position()) : rest;
        m->LookAt(m->position() + aim);
    }
}

}  // namespace game
