// A dragon spawn point: a marker on a collider of the dragon layer, high over the city.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class DragonNode : public eng::Cloneable<DragonNode, eng::Behaviour> {};

}  // namespace game
