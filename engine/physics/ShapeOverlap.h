// Whether a convex shape overlaps what a collision object holds: a yes or no per collider, with
// no depth or contact point worked out. Overlap queries and triggers only ask which colliders
// they touch; Bullet's contact test answers that too, but measures every penetration on the way.
// Parts are visited in the order Bullet's contact test visits them, so the answers come in the
// same order.
#pragma once

#include <functional>

class btCollisionObject;
class btConvexShape;
class btTransform;

namespace eng {

class Collider;

/// Whether two convex shapes at these poses touch, as Bullet's contact test would find them
/// touching (a contact at zero separation or deeper).
bool ConvexShapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                       const btTransform& poseB);

/// Calls `touched(collider)` for each collider of `object` (its one shape, or each child of its
/// compound) that `probe` at `pose` touches. Returns false, calling nothing, when some part is
/// not convex (a triangle mesh): the caller asks Bullet.
bool ForEachTouchedCollider(const btConvexShape& probe, const btTransform& pose, const btCollisionObject& object,
                            const std::function<void(Collider& touched)>& touched);

}  // namespace eng
