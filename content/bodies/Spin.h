// Turns its object steadily about a local axis: rotors, propellers, pickups on display.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class Spin : public eng::Cloneable<Spin, eng::Behaviour> {
public:
    eng::Vec3 axis{0, 1, 0};        ///< local axis
    float degreesPerSecond = 90.0f; ///< scaled time

    void Update() override;
};

}  // namespace content
