/*
 * Forwards these free functions to the engine's ParticleRunner, which holds the query and the
 * ground settings; calling one of them installs the runner if there is none yet.
 */
#include "engine/particles/ParticleCollision.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleRunner.h"

namespace eng::ParticleCollision {

void SetQuery(ParticleCollisionQuery query) { ParticleRunner::Get().query = std::move(query); }

void SetGround(float height, GameObject* object) {
    ParticleRunner& r = ParticleRunner::Get();
    r.groundHeight = height;
    r.ground = object;
}

bool Cast(const Vec3& from, const Vec3& to, float radius, uint32_t layerMask, ParticleHit& hit) {
    return ParticleRunner::Get().Cast(from, to, radius, layerMask, hit);
}

}  // namespace eng::ParticleCollision
