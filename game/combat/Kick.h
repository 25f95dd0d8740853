// The robot's kicking limb: a trigger volume switched on only while the kick animation shows its
// object. An enemy or vehicle it touches sprays hit effects and is thrown off with "ApplyForce".
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace game {

class Kick : public eng::Behaviour {
public:
    eng::Ref<eng::Collider> _collider;           ///< the kick's volume; made a trigger, off until shown

    static constexpr float kEnemyForce = 75.0f;  ///< push on "Enemy" per unit of direction
    static constexpr float kVehicleForce = 100.0f;  ///< push on "Vehicle"
    static constexpr int kHitEffects = 5;        ///< hit effects sprayed per touch

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
