// Small value types shared by the physics components and queries: force modes, trigger rules,
// body constraints and the hit record a query returns.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <limits>

namespace eng {

class Collider;
class Rigidbody;
class Transform;

/// How AddForce / AddTorque read their vector.
enum class ForceMode : uint8_t {
    Force,           ///< newtons, spread over the next physics step (depends on mass)
    Impulse,         ///< newton-seconds, applied at once: velocity changes by J / mass
    Acceleration,    ///< metres per second squared over the next step (ignores mass)
    VelocityChange,  ///< metres per second, applied at once (ignores mass)
};

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : uint8_t {
    UseGlobal,  ///< follow Physics::queriesHitTriggers()
    Ignore,     ///< never report triggers
    Collide,    ///< always report triggers
};

/// Whether a body's transform is smoothed between physics steps for drawing.
enum class RigidbodyInterpolation : uint8_t { None, Interpolate };

/// Axes a body may not move along or turn about (world axes). Combine with |.
enum RigidbodyConstraints : uint32_t {
    kFreeAll = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// One collider met by a ray, sweep or cast. The pointers are valid until the end of the frame;
/// keep a Ref if you need the collider later.
struct RaycastHit {
    Vec3 point{0, 0, 0};           ///< where the query touched the collider (world)
    Vec3 normal{0, 0, 0};          ///< surface normal there, facing the query
    float distance = 0.0f;         ///< along the query direction; 0 for a sweep that starts inside
    Collider* collider = nullptr;  ///< the collider hit (each collider of a body is its own hit)
    Rigidbody* rigidbody = nullptr;///< its rigid body, or nullptr for static scenery
    Transform* transform = nullptr;///< the collider's own transform
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace eng
