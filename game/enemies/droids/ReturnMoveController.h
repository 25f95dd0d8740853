// The way home of a droid that lost the player: over the navigation mesh when it has an agent,
// along its patrol route when it has one (then it never powers down), else steering straight
// back to where it woke; home, it powers down and this behaviour ends.
#pragma once

#include "game/enemies/droids/AIBehaviour.h"

namespace game {

class PatrolRoute;

class ReturnMoveController : public AIBehaviour {
public:
    eng::Ref<PatrolRoute> patrolRoute;  ///< optional
    int nextPatrolPoint = 0;
    int patrolDirection = 1;            ///< +1 forward along the route, -1 back; default 1

    static constexpr float kHomeSquared = 0.01f;    ///< within 0.1 m of home counts as home
    static constexpr float kPointReached = 0.5f;    ///< metres from a route point

    void OnEnable() override;
    void Update() override;

private:
    enum class Step { Agent, Patrol, SteerHome };
    void AgentStep(AI& brain);
    void PatrolStep();
    void SteerHomeStep(AI& brain);
    void Arrive(AI& brain);
    Step step_ = Step::SteerHome;
};

}  // namespace game
