// An effect object that explodes when it is shown: droid health receivers around it take damage
// falling off with the square of the distance, and loose bodies get a flat, horizontal push.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Physics.h"

namespace game {

class Explosion : public eng::Behaviour {
public:
    float effectRadius = 5.0f;                         ///< metres; default 5
    float effectDamage = 5.0f;                         ///< damage at the centre; default 5
    float effectForce = 5.0f;                          ///< push per metre of offset at the centre; default 5
    uint32_t effectLayers = eng::Physics::AllLayers;   ///< what it reaches; default every layer

    void OnEnable() override { Explode(); }
    /// Damages and pushes everything in reach once.
    void Explode();
    /// 1 at the centre falling to 0 at the rim: 1 − |offset|² / radius², clamped.
    static float Falloff(const eng::Vec3& offset, float radius);
};

}  // namespace game
