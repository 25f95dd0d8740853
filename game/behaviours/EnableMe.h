// Switches a scene object on when this one is created (content kept hidden in the scene until
// its holder exists).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class EnableMe final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> game;
    void Awake() override {
        if (game) game->SetActive(true);
    }
};

}  // namespace game
