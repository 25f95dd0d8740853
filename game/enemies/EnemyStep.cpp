/*
 * Puts a robot into one of three exclusive states. Each sets both animator flags through SetGait,
 * so no earlier "run" or "shoot" lingers, and a null agent or animator is skipped.
 */
#include "game/enemies/EnemyStep.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/RobotEnemyAI.h"

namespace game::EnemyStep {
namespace {

void SetGait(eng::Animator* animator, bool run, bool shoot) {
    if (!animator) return;
    animator->SetBool("run", run);
    animator->SetBool("shoot", shoot);
}

}  // namespace

void StandGuard(eng::NavMeshAgent* agent, eng::Animator* animator) {
    // The agent may be switched off, as on a robot the tornado has caught.
    if (agent && agent->enabled()) agent->isStopped = true;
    SetGait(animator, false, false);
}

void Attack(eng::Transform& self, const eng::Vec3& target, eng::NavMeshAgent* stop, eng::Animator* animator, bool shoot) {
    if (stop) stop->isStopped = true;
    SetGait(animator, false, shoot);
    FaceFlat(self, target);
}

void Run(const eng::Vec3& target, eng::NavMeshAgent* agent, eng::Animator* animator) {
    SetGait(animator, true, false);
    if (!agent) return;
    // The new destination is set before the stop is lifted.
    agent->SetDestination(target);
    agent->isStopped = false;
}

}  // namespace game::EnemyStep
