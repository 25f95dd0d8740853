/*
 * Directs enemies in two independent ways: fighters get a new target transform, while robot brains
 * under a root have their Engagement changed. Both engagement calls go through ForEachBrainUnder,
 * which covers the two brain classes.
 */
#include "game/enemies/EnemyTargeting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "packages/character/AIFighter.h"

namespace game::EnemyTargeting {

void SetTargetOfAll(eng::Transform& target) {
    // Hidden fighters too: an enemy shown later must already chase the current body.
    for (character::AIFighter* fighter : eng::FindObjectsOfType<character::AIFighter>(true)) fighter->SetCurrentTarget(&target);
}

namespace {

// The callback is handed either brain class, hence the auto& parameter in the lambdas.
template <class Fn>
void ForEachBrainUnder(eng::Transform& root, Fn&& fn) {
    for (RobotEnemyAI* brain : root.gameObject().GetComponentsInChildren<RobotEnemyAI>(true)) fn(brain->engagement, *brain);
    for (RobotEnemyAICustom* brain : root.gameObject().GetComponentsInChildren<RobotEnemyAICustom>(true))
        fn(brain->engagement, *brain);
}

}  // namespace

void EngageAllUnder(eng::Transform& root) {
    ForEachBrainUnder(root, [](Engagement& e, auto&) { e.engaged = true; });
}

void StandDownAllUnder(eng::Transform& root, bool keepAway) {
    ForEachBrainUnder(root, [keepAway](Engagement& e, auto& brain) {
        e.engaged = false;
        // Check() needs a distance below this limit, so at 0 none passes, though EngageAllUnder()
        // still works. At the infinite default, the next Check() would engage the robot again.
        if (keepAway) e.engageDistance = 0.0f;
        brain.StandGuard();
    });
}

}  // namespace game::EnemyTargeting
