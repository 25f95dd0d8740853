// The enemy robot's brain. A thrown enemy has it switched off so it flies free.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class RobotEnemyAICustom : public eng::Behaviour {};

}  // namespace game
