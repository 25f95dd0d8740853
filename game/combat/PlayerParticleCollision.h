// The player's particle weapon: each of its particles that hits an enemy car takes 10 from the
// car's health; any hit on an enemy writes a diagnostic line.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

class PlayerParticleCollision : public eng::Behaviour {
public:
    static constexpr float kCarDamage = 10.0f;  ///< health an enemy car loses per particle

    void OnParticleCollision(eng::GameObject& other) override {
        if (!other.CompareTag("Enemy")) return;
        // Only an enemy car answers this; robots and droids are hurt by the rounds themselves.
        other.SendMessage("EnemyCarHealthHandler", kCarDamage);
        eng::Log::Debug("the player is hitting by particles");
    }
};

}  // namespace game
