// A droid's straight shot, taken from its weapon's pool: flies along its forward axis, bursts
// on the first solid thing within its radius (hurting a player body), or in the air after its
// life time or distance, and goes back to the pool once its trail has died away.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace eng {
class Collider;
class ParticleSystem;
}  // namespace eng

namespace game {

class Projectile : public eng::Behaviour {
public:
    float speed = 10.0f;                         ///< m/s; default 10
    float lifeTime = 0.5f;                       ///< seconds before it bursts on its own; default 0.5
    float dist = 10000.0f;                       ///< metres before it bursts on its own; default 10000
    int damageAmount = 5;                        ///< points taken from a player body it hits; default 5
    float radius = 1.0f;                         ///< hit sphere radius and burst ray length, metres; default 1
    uint32_t ignoreLayers = 0;                   ///< layers the hit tests skip
    eng::Prefab explosionTemplate;               ///< the burst; optional
    eng::Ref<eng::GameObject> particleEffect;    ///< the trail, a child; optional
    float spawnTime = 0.0f;                      ///< game time it left the muzzle
    float lifeDistance = 0.0f;                   ///< metres flown
    bool collided = false;                       ///< the burst has started
    std::vector<eng::Collider*> hits;            ///< the last overlap (valid this frame)
    eng::Ref<eng::Collider> hit;                 ///< the last solid collider touched

    /// Metres flown before it can hit anything: a shot spawned inside a wall gets out first.
    static constexpr float kArmingDistance = 1.0f;

    void OnEnable() override;
    void Update() override;

    virtual void Move();
    void HandleCollision();
    eng::Routine Explode();

protected:
    /// Flies `distance` along `direction` and counts it.
    void Advance(const eng::Vec3& direction, float distance);
};

}  // namespace game
