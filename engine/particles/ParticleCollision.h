// How particles learn they hit something without the particle module knowing about physics:
// the app (or the physics module) installs a query; until then particles land on a flat ground
// plane at a set height.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace eng {

class GameObject;

struct ParticleHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    GameObject* object = nullptr;  ///< what was hit; nullptr: scenery nobody is told about
};

/// Sweeps a particle of `radius` from `from` to `to` (world space) against colliders in
/// `layerMask`; fills `hit` with the first contact and returns true, or returns false.
using ParticleCollisionQuery =
    std::function<bool(const Vec3& from, const Vec3& to, float radius, uint32_t layerMask, ParticleHit& hit)>;

namespace ParticleCollision {

/// Installs the world query for the running engine; an empty query brings back the ground plane.
void SetQuery(ParticleCollisionQuery query);
/// The fallback ground plane: its height (default 0) and the object reported as hit (default none).
void SetGround(float height, GameObject* object = nullptr);
/// Runs the installed query, or the ground plane when none is installed.
bool Cast(const Vec3& from, const Vec3& to, float radius, uint32_t layerMask, ParticleHit& hit);

}  // namespace ParticleCollision
}  // namespace eng
