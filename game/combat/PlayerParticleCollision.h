// The player's particle weapon: its particles that hit an enemy write a log line. Enemy cars are
// meant to lose 10 points per hit here; the game has no enemy cars yet, so nothing is taken.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

class PlayerParticleCollision : public eng::Behaviour {
public:
    void OnParticleCollision(eng::GameObject& other) override {
        if (!other.CompareTag("Enemy")) return;
        eng::Log::Debug("the player is hitting by particles");
    }
};

}  // namespace game
