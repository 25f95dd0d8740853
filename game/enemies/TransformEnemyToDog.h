// An enemy that turns into another creature: animation events spawn the transformation effect
// and then the creature where the enemy stood, facing its way, and remove the enemy.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"

namespace game {

class TransformEnemyToDog : public eng::Behaviour {
public:
    eng::Prefab dogTemplate;             ///< the creature the enemy becomes
    eng::Prefab transformationTemplate;  ///< the effect shown while it changes

    /// Seconds the transformation effect stays.
    static constexpr float kEffectLifetime = 2.0f;

    const eng::OpTable& Ops() const override;

    /// The effect at the enemy's place and heading; the enemy goes, the effect 2 s later.
    void SpawnTransformation();
    /// The creature at the enemy's place and heading; the enemy goes.
    void SpawnDogTemplate();

private:
    eng::GameObject* SpawnHere(const eng::Prefab& prefab);
};

}  // namespace game
