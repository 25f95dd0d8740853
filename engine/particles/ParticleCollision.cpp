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
    ParticleRunner* r = ParticleRunner::TryGet();
    if (r && r->query) return r->query(from, to, radius, layerMask, hit);
    const float h = r ? r->groundHeight : 0.0f;
    const float a = from.y - radius - h, b = to.y - radius - h;
    if (a < 0.0f || b >= 0.0f) return false;  // only crossing the plane from above counts
    const float t = a / (a - b);
    hit.point = from + (to - from) * t;
    hit.point.y = h;
    hit.normal = Vector3::up;
    hit.object = r ? r->ground.get() : nullptr;
    return true;
}

}  // namespace eng::ParticleCollision
