// Turns its object about the world up axis; the showroom's exhibits turn so shading moves.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class Spinner : public eng::Cloneable<Spinner, eng::Behaviour> {
public:
    float degreesPerSecond = 30.0f;
    void Update() override;
};

}  // namespace content
