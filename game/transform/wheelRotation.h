// A wheel that never stops turning (props and menu models): 10 degrees a frame about its own x
// axis, so its speed follows the frame rate.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class wheelRotation final : public eng::Behaviour {
public:
    static constexpr float kDegreesPerFrame = 10.0f;
    void Update() override { transform().Rotate({kDegreesPerFrame, 0, 0}); }
};

}  // namespace game
