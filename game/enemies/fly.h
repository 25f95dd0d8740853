// A simple flyer: 0.4 m backwards along its own forward axis every frame (its speed follows the
// frame rate: 24 m/s at 60 frames a second, 12 at 30).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class fly : public eng::Cloneable<fly, eng::Behaviour> {
public:
    static constexpr float kStepPerFrame = 0.4f;
    void Update() override { transform().Translate(eng::Vec3(0, 0, -kStepPerFrame), eng::Space::Self); }
};

}  // namespace game
