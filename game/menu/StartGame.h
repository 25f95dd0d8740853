// Shows its `Game` object as soon as its own object is created (scene roots kept hidden in the
// builder so that they wake in a known order).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class StartGame final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> Game;  ///< shown on Awake

    void Awake() override {
        if (eng::GameObject* g = Game.get()) g->SetActive(true);
    }
};

}  // namespace game
