// A fired round: flies straight along its forward axis, tests each physics step's stretch of
// flight with a ray (so fast rounds never pass through thin targets), and on the first hit sends
// "ApplyDamage" with a DamagePack, spawns its impact effect and goes back to its pool. A bullet
// with a collider and rigid body also ends on OnCollisionEnter / OnTriggerEnter.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <functional>

namespace eng {
class Collider;
}

namespace weapons {

class Bullet final : public eng::Cloneable<Bullet, eng::Behaviour> {
public:
    float speed = 120.0f;                                  ///< metres per second; default 120
    int damage = 10;                                       ///< points per hit; default 10
    float lifetime = 2.0f;                                 ///< seconds before it returns unhit; default 2
    uint32_t hitMask = eng::Physics::DefaultRaycastLayers; ///< layers it can hit; default all but "Ignore Raycast"
    eng::QueryTriggerInteraction triggers = eng::QueryTriggerInteraction::Ignore;  ///< default: flies through triggers
    eng::Ref<eng::GameObject> owner;                       ///< the shooter: never hit, and named in the pack
    eng::Prefab impactEffect;                              ///< spawned at the hit, facing out of the surface; optional
    float impactLifetime = 2.0f;                           ///< seconds the impact effect lives; default 2
    /// Called with each hit after the damage went out (game code's extra reactions).
    std::function<void(const eng::RaycastHit&)> onHit;

    /// Hits so far since it was last shown (0 or 1).
    int hitCount() const { return hitCount_; }
    /// Ends the flight now: back to the pool, or hidden.
    void Finish();

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    bool IsOwners(const eng::Collider& c) const;
    void Hit(eng::Collider& c, const eng::Vec3& point, const eng::Vec3& normal, float distance);

    float age_ = 0.0f;
    int hitCount_ = 0;
};

}  // namespace weapons
