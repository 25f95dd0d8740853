/*
 * Runs a pedestrian as a small state machine: strolling, fleeing or knocked down. Update calls
 * Think at intervals, and Think steers the agent; a hard enough collision leads to KnockDown,
 * which hands the body from the agent to physics. Knocked down is final, since nothing clears it
 * before the object is destroyed.
 */
#include "content/traffic/Pedestrian.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AIContoller.h"
#include "game/transform/TransformHandler.h"

namespace content {

/// Seconds a knocked-down pedestrian lies before it goes.
constexpr float kLieSeconds = 3.0f;

// A random first delay spreads the thinking of pedestrians spawned together over different frames.
void Pedestrian::Start() { thinkTimer_ = eng::Random::Range(0.0f, thinkInterval); }

void Pedestrian::Update() {
    if (knocked_) return;
    thinkTimer_ -= eng::Time::deltaTime;
    if (thinkTimer_ > 0.0f) return;
    thinkTimer_ = thinkInterval;
    Think();
}

void Pedestrian::Think() {
    auto* agent = GetComponent<eng::NavMeshAgent>();
    if (!agent || !agent->isActiveAndEnabled()) return;
    if (auto* anim = GetComponent<eng::Animator>()) anim->SetBool("run", glm::length(agent->velocity()) > 0.3f);
    const eng::Vec3 pos = transform().position();
    const game::AIContoller* m = game::AIContoller::manager;
    // People run from the player's car or bus bearing down on them, not from the robot on foot
    // (a crowd scattering round a fight would wall the fighters off from each other).
    const auto* th = game::TransformHandler::instance;
    const bool driving = th && (th->currentState == game::playerstate::car || th->currentState == game::playerstate::bus);
    if (m && m->player && driving) {
        eng::Vec3 away = pos - m->player->position();
        away.y = 0;
        // Compares squared lengths, with height already flattened out of `away`.
        if (glm::dot(away, away) < fleeRadius * fleeRadius) {
            fleeing_ = true;
            agent->speed = runSpeed;
            // The small x nudge gives a direction even when the player is at exactly the same
            // spot, where `away` would be zero and could not be normalised.
            agent->SetDestination(pos + eng::Normalized(away + eng::Vec3(0.01f, 0, 0)) * 20.0f);
            return;
        }
    }
    // The first think after the danger passes drops the escape route and picks a stroll target at
    // walking speed.
    if (fleeing_ || !agent->hasPath() || agent->remainingDistance() < 1.0f) {
        fleeing_ = false;
        agent->speed = walkSpeed;
        const eng::Vec2 d = eng::Random::insideUnitCircle() * wanderRadius;
        eng::NavMeshHit hit;
        // If no mesh lies within 5 m of the random point, no target is set; a pedestrian without a
        // path tries another point at the next think.
        if (eng::NavMesh::SamplePosition(pos + eng::Vec3(d.x, 0, d.y), 5.0f, hit)) agent->SetDestination(hit.position);
    }
}

void Pedestrian::OnCollisionEnter(const eng::Collision& collision) {
    if (knocked_ || !collision.rigidbody || collision.rigidbody->isKinematic()) return;
    const eng::Vec3 v = collision.rigidbody->velocity();
    if (glm::length(v) < hitSpeed) return;
    // A car at 10 m/s throws the pedestrian at 8 m/s along its course and 4 m/s upwards.
    KnockDown(v * 0.8f + eng::Vec3(0, 4.0f, 0));
}

void Pedestrian::KnockDown(const eng::Vec3& push) {
    if (knocked_) return;
    knocked_ = true;
    // The agent goes off first, or it would keep steering a body that physics now moves.
    if (auto* agent = GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        // Clears the frozen axes so the body can tumble.
        body->SetConstraints(0);
        body->SetKinematic(false);
        body->SetVelocity(push);
        body->SetAngularVelocity(eng::Random::insideUnitSphere() * 8.0f);
    }
    eng::Destroy(gameObject(), kLieSeconds);
}

}  // namespace content
