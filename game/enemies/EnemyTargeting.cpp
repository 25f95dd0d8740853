#include "game/enemies/EnemyTargeting.h"

namespace game::EnemyTargeting {

void SetTargetOfAll(eng::Transform& target) {}

}  // namespace game::EnemyTargeting
