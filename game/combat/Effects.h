// The impact effect of an enemy or vehicle: switched on when the body is thrown.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Effects : public eng::Behaviour {};

}  // namespace game
