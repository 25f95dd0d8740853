// The robot's laser: a beam held on by its fire button. While firing, one ray a frame from chest
// height along the robot's facing burns the enemy car it rests on: 1 health and one burn effect
// each frame. Key U shows the beam alone, for looking at it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace game {

class LaserScript : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> laser;  ///< the visible beam
    eng::Prefab effect;               ///< burn effect placed where the beam meets an enemy car
    bool gofire = false;              ///< the beam is firing and hitting

    static constexpr float kRange = 800.0f;        ///< metres the ray reaches
    static constexpr float kHeight = 2.0f;         ///< the ray starts this far above the object
    static constexpr float kBurn = 1.0f;           ///< health an enemy car loses per frame
    static constexpr float kEffectLifetime = 1.0f; ///< seconds a burn effect stays

    void Update() override;
    const eng::OpTable& Ops() const override;

    /// The fire button went down: beam shown, hitting.
    void fire();
    /// The fire button came up: beam hidden, no more hits.
    void NoFire();

private:
    void Burn();
};

}  // namespace game
