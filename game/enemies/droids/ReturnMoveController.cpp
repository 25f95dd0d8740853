/*
 * Chooses one way home when enabled and follows it each frame while WakeBrain returns a brain. The
 * agent way only waits for the navigation to finish, while the other two write the movement wish
 * for the motor. Agent and steering end in Arrive; the patrol never does.
 */
#include "game/enemies/droids/ReturnMoveController.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/IMovementMotor.h"
#include "game/enemies/droids/PatrolRoute.h"

namespace game {
namespace {

/// The flat way from `from` to `to`, full length inside the last metre so the droid slows there.
eng::Vec3 FlatWish(eng::Vec3 from, eng::Vec3 to) {
    eng::Vec3 d = to - from;
    d.y = 0.0f;
    // At 5 m the wish has length 1, at 0.4 m it has length 0.4. SteerHomeStep relies on this to
    // read the distance from the wish.
    return glm::dot(d, d) > 1.0f ? eng::Normalized(d) : d;
}

}  // namespace

// An agent wins over a patrol route. The choice is not made again until the next enable.
void ReturnMoveController::OnEnable() {
    AI* brain = ai();
    if (brain && brain->agent) {
        brain->agent->SetDestination(brain->spawnPos);
        step_ = Step::Agent;
    } else {
        step_ = patrolRoute ? Step::Patrol : Step::SteerHome;
    }
}

void ReturnMoveController::Update() {
    AI* brain = WakeBrain();
    if (!brain) return;
    switch (step_) {
        case Step::Agent: AgentStep(*brain); break;
        case Step::Patrol: PatrolStep(); break;
        case Step::SteerHome: SteerHomeStep(*brain); break;
    }
}

void ReturnMoveController::AgentStep(AI& brain) {
    if (brain.agent && brain.agent->remainingDistance() < brain.agent->stoppingDistance) Arrive(brain);
}

void ReturnMoveController::PatrolStep() {
    IMovementMotor* m = motor();
    eng::Transform* body = character();
    if (!m || !body || !patrolRoute) return;
    const eng::Vec3 point = patrolRoute->PointAt(nextPatrolPoint);
    m->movementDirection = FlatWish(body->position(), point);
    // Measured afresh because the wish is cut to length 1 and no longer holds the distance; height
    // is ignored.
    eng::Vec3 d = point - body->position();
    d.y = 0.0f;
    if (glm::length(d) < kPointReached) nextPatrolPoint = patrolRoute->Next(nextPatrolPoint, patrolDirection);
}

void ReturnMoveController::SteerHomeStep(AI& brain) {
    IMovementMotor* m = motor();
    eng::Transform* body = character();
    if (!m || !body) return;
    m->movementDirection = FlatWish(body->position(), brain.spawnPos);
    // Inside the last metre the squared wish is the squared distance, so 0.01 means 0.1 m; farther
    // out it is 1 and cannot pass.
    if (glm::dot(m->movementDirection, m->movementDirection) < kHomeSquared) {
        // The motor reads whatever wish was written last, so it is cleared before this behaviour
        // stops updating.
        m->movementTarget = eng::Vector3::zero;
        m->movementDirection = eng::Vector3::zero;
        Arrive(brain);
    }
}

void ReturnMoveController::Arrive(AI& brain) {
    brain.Activate(false);
    SetEnabled(false);
}

}  // namespace game
