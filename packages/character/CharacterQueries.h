// Physics questions every character component asks while ignoring its own body: the nearest
// solid hit along a ray, and whether anything solid is under the feet.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <cstdint>

namespace character {

/// The object a character's parts belong to: the topmost parent carrying a Rigidbody (a gun in a
/// robot's hand answers the robot), or `t` itself when none does. Scene folders above don't count.
eng::Transform& BodyRoot(eng::Transform& t);

/// True when `c` belongs to the object tree rooted at `self` (its own capsule, a held weapon).
bool IsOwnCollider(const eng::Collider& c, const eng::Transform& self);

/// Nearest non-trigger collider along the ray that is not part of `self`.
bool RaycastIgnoringSelf(const eng::Vec3& origin, const eng::Vec3& direction, float maxDistance, uint32_t layerMask,
                         const eng::Transform& self, eng::RaycastHit& hit);

/// Whether a solid collider other than `self`'s overlaps a sphere of `radius` at `center`.
bool SolidOverlapIgnoringSelf(const eng::Vec3& center, float radius, uint32_t layerMask, const eng::Transform& self);

}  // namespace character
