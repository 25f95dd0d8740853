// A dancer: every time its object is shown it draws one of three dances at random.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

#include <cstdint>

namespace game {

class EnableDanceAnimation : public eng::Behaviour {
public:
    int index = 0;                  ///< the dance drawn last: 0 "HipHop", 1 "Salsa", 2 "Twist"
    eng::Ref<eng::Animator> anim;   ///< the animator of this object

    void Awake() override { anim = GetComponent<eng::Animator>(); }
    void OnEnable() override {
        static constexpr const char* kDances[] = {"HipHop", "Salsa", "Twist"};
        index = Draw();
        if (anim) anim->Play(kDances[index]);
    }

private:
    /// 0, 1 or 2, uniformly, from the dancers' own dice: a party shown or hidden must not shift
    /// the game's shared random sequence, which replays of a run depend on.
    static int Draw() {
        static uint64_t state = 0x9E3779B97F4A7C15ull;
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>((state >> 32) % 3u);
    }
};

}  // namespace game
