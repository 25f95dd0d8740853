// Conversions between the engine's math and Bullet's, and the typed back-pointers every Bullet
// object carries so a contact or a query finds its component in O(1). Internal to engine/physics.
#pragma once

#include "engine/core/Math.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

class Collider;
class Rigidbody;

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

/// What a btCollisionObject stands for; stored in its user index, the component in its user
/// pointer. Compound children keep their Collider in the child shape's user pointer.
enum class ObjectKind : int {
    None = 0,
    StaticCollider = 1,  ///< user pointer: Collider (solid, no rigid body)
    Body = 2,            ///< user pointer: Rigidbody (its compound's children: Collider)
    Trigger = 3,         ///< user pointer: Collider (found by contact tests, never paired)
    WheelSensor = 4,     ///< user pointer: WheelCollider (found by contact tests, never paired)
};

inline ObjectKind KindOf(const btCollisionObject* o) { return static_cast<ObjectKind>(o->getUserIndex()); }
inline bool IsSensor(ObjectKind k) { return k == ObjectKind::Trigger || k == ObjectKind::WheelSensor; }
inline Rigidbody* BodyOf(const btCollisionObject* o) {
    return KindOf(o) == ObjectKind::Body ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}
/// The collider of a collision object; for a body, its compound child `childIndex`.
Collider* ColliderOf(const btCollisionObject* o, int childIndex);
/// The collider a narrow-phase wrapper stands for (walks up from triangles and compound children).
Collider* ColliderOf(const btCollisionObjectWrapper* w);

}  // namespace eng
