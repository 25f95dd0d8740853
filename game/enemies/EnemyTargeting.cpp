#include "game/enemies/EnemyTargeting.h"

#include "engine/core/Prefab.h"
#include "packages/character/AIFighter.h"

namespace game::EnemyTargeting {

void SetTargetOfAll(eng::Transform& target) {
    // Hidden fighters too: an enemy shown later must already chase the current body.
    for (character::AIFighter* fighter : eng::FindObjectsOfType<character::AIFighter>(true)) fighter->SetCurrentTarget(&target);
}

}  // namespace game::EnemyTargeting
