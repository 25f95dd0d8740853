// Marks a flying enemy: every object carrying it is removed when the helicopter turns back into
// the robot.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class FlyingEnemy : public eng::Cloneable<FlyingEnemy, eng::Behaviour> {};

}  // namespace game
