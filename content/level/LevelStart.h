// Starts play once the level is built: the bodies are handed over and the mode's forms set up,
// as the landing of the sky dive does.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class LevelStart final : public eng::Behaviour {
public:
    void Start() override;
};

}  // namespace content
