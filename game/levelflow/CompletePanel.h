// Reveals the items of a result panel one after another, each flying to its place with a small
// overshoot. Result panels stop game time, so the reveal runs on real time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <vector>

namespace game {

class CompletePanel final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> objects;  ///< items to reveal, in order
    std::vector<eng::Ref<eng::Transform>> _pos;      ///< where each item ends: position and scale
    float time = 0.5f;                               ///< seconds before each item; default 0.5

    /// Seconds each item takes to reach its place.
    static constexpr float kFlySeconds = 0.5f;

    void OnEnable() override;
    eng::Routine Reveal();
};

}  // namespace game
