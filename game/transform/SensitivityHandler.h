// The driving sensitivity settings of the level's controls; the level keeps a reference to it.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class SensitivityHandler : public eng::Behaviour {
public:
    float sensitivity = 1.0f;  ///< steering sensitivity factor; default 1
};

}  // namespace game
