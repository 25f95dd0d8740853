// Points every AI fighter of the level at the player's current body.
#pragma once

#include "engine/core/Transform.h"

namespace game::EnemyTargeting {

/// Every AI fighter in the loaded scenes chases `target` from now on.
void SetTargetOfAll(eng::Transform& target);

}  // namespace game::EnemyTargeting
