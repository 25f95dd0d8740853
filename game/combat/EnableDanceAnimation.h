// A dancer: every time its object is shown it draws one of three dances at random.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"

namespace game {

class EnableDanceAnimation : public eng::Behaviour {
public:
    int index = 0;                  ///< the dance drawn last: 0 "HipHop", 1 "Salsa", 2 "Twist"
    eng::Ref<eng::Animator> anim;   ///< the animator of this object

    void Awake() override { anim = GetComponent<eng::Animator>(); }
    void OnEnable() override {
        static constexpr const char* kDances[] = {"HipHop", "Salsa", "Twist"};
        index = eng::Random::Range(0, 3);
        if (anim) anim->Play(kDances[index]);
    }
};

}  // namespace game
