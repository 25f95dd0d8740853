// A blast: when shown (or on Explode) it damages every receiver within `radius`, less with
// distance, pushes every loose body away, starts its particles and sound, and goes after
// `lifetime`. One receiver takes one share even when several of its colliders are in reach.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <vector>

namespace eng {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace weapons {

class Explosion final : public eng::Cloneable<Explosion, eng::Behaviour> {
public:
    float radius = 6.0f;              ///< metres of reach; default 6
    int damage = 100;                 ///< points at the centre, falling linearly to 0 at `radius`; default 100
    float force = 800.0f;             ///< impulse (N·s) at the centre, fading the same way; default 800
    float upwardsModifier = 1.0f;     ///< lowers the blast centre so bodies are also lifted; default 1
    uint32_t layerMask = eng::Physics::AllLayers;  ///< layers it reaches; default all
    eng::Ref<eng::GameObject> owner;  ///< named in the packs; not spared
    bool explodeOnEnable = true;      ///< blows up each time it is shown (spawned or from a pool); default true
    float lifetime = 3.0f;            ///< seconds until it goes (back to its pool, or destroyed); 0: stays

    /// Damages and pushes now, and starts the effect. Returns how many receivers took damage.
    int Explode();
    /// The points a receiver `distance` metres from the centre takes.
    int DamageAt(float distance) const;

    void OnEnable() override;
    const eng::OpTable& Ops() const override;

private:
    void Finish();

    struct Reached {
        eng::GameObject* target;
        eng::Collider* nearest;
        float distance;
    };
    std::vector<Reached> reached_;
    std::vector<eng::Rigidbody*> pushed_;
};

}  // namespace weapons
