// Keeps an object turned towards the player's flying body (or the point set in the scene).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class LookAtScript : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> flyingCar;  ///< what it faces; replaced at start by the flying form in use

    void Start() override;
    void Update() override {
        if (flyingCar) transform().LookAt(*flyingCar);
    }
};

}  // namespace game
