// The bumper of a player's car or bus: whatever enemy or traffic car it rams takes 1000 points,
// with this vehicle as the owner, and its receiver reports the kill.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"

namespace game {

class DestroyEnemyOnCollision : public eng::Cloneable<DestroyEnemyOnCollision, eng::Behaviour> {
public:
    bool isBus = false;  ///< on a bus; the component works only when this or isCar is set
    bool isCar = false;  ///< on a car
    static constexpr int kRamDamage = 1000;

    void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
