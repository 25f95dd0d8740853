// Gives the level's on-screen buttons their desktop keys once the scene is built (the power
// buttons come after the HUD): 1-4 the powers shown, C car, B bus, R back to the robot,
// Esc pause and resume, Enter the result screens' main choice.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class LevelHotkeys final : public eng::Behaviour {
public:
    void Start() override;
};

}  // namespace content
