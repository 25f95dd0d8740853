// The three things both enemy-robot brains do after their look at the player once a second: stand
// guard while not engaged, stand and attack inside their reach, run at the player outside it.
// The brains decide which, and what their bodies do; this moves the agent and the animator.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace eng

namespace game::EnemyStep {

/// On guard: agent stopped (when it runs), neither running nor shooting.
void StandGuard(eng::NavMeshAgent* agent, eng::Animator* animator);
/// Inside reach: `stop` (when given) stopped, "run" off, "shoot" as given, facing `target`.
void Attack(eng::Transform& self, const eng::Vec3& target, eng::NavMeshAgent* stop, eng::Animator* animator, bool shoot);
/// Outside reach: "run" on, "shoot" off, the agent (when given) sent to `target`.
void Run(const eng::Vec3& target, eng::NavMeshAgent* agent, eng::Animator* animator);

}  // namespace game::EnemyStep
