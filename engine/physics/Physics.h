// The physics facade game code calls: world settings and queries. Every query first pushes
// pending transform moves, so it sees the scene as it stands. Queries report one hit per
// collider (a body with two colliders is hit twice); wheels are not seen by queries.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <vector>

namespace eng {

class Collider;

struct Physics {
    static constexpr int kIgnoreRaycastLayer = 2;                          ///< layer rays skip by default
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;                     ///< every layer
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);  ///< all but layer 2
    /// Every layer except `layer` (the game's "all but layer 8").
    static constexpr uint32_t AllBut(int layer) { return ~(1u << layer); }

    static Vec3 gravity();                ///< m/s²; default (0, -9.81, 0)
    static void SetGravity(const Vec3& g);
    /// Whether UseGlobal queries report triggers; default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    /// Stops (ignore = true) or restores contacts and trigger calls between two layers.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Pushes transform moves to the physics world now (queries and steps do it themselves).
    static void SyncTransforms();

    /// The nearest collider along the ray within maxDistance (infinite: effectively unlimited).
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Whether anything is hit, without the hit.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
    }
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                              uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A sphere of `radius` swept along the ray; the nearest collider it meets. Colliders it
    /// starts inside are not reported.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the swept sphere meets, nearest first (one hit per collider). Colliders it
    /// starts inside are not reported. A camera sweeps with this and skips its own target's body.
    static std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                 float maxDistance = kInfinity,
                                                 uint32_t layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders whose shape overlaps the sphere (exact shapes, not boxes). Default: all layers.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping the box of `halfExtents` turned by `rotation`. Default: all layers.
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                             const Quat& rotation = Quat(1, 0, 0, 0), uint32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The colliders of dynamic (not kinematic) bodies overlapping the box: what OverlapBox finds,
    /// less the scenery and kinematic bodies, which are never tested.
    static std::vector<Collider*> OverlapBoxOfDynamicBodies(const Vec3& center, const Vec3& halfExtents,
                                                            const Quat& rotation = Quat(1, 0, 0, 0),
                                                            uint32_t layerMask = AllLayers,
                                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the box meets when swept from `center` along `direction` for maxDistance,
    /// nearest first. Colliders already overlapping the box at the start come first, at
    /// distance 0, with the box centre as point and the reversed direction as normal.
    static std::vector<RaycastHit> BoxCastAll(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                              const Quat& rotation = Quat(1, 0, 0, 0), float maxDistance = kInfinity,
                                              uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace eng
