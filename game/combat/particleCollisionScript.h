// The enemies' particle weapons: a hit on the player is written to the log and deals nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

class particleCollisionScript : public eng::Behaviour {
public:
    void OnParticleCollision(eng::GameObject& other) override {
        if (other.CompareTag("Player")) eng::Log::Debug("the player is hitting by particles");
    }
};

}  // namespace game
