/*
 * Drives a fighter that walks to its target through a NavMeshAgent, stops in range, turns to face
 * it and attacks at intervals. Awake finds or adds the agent and Health; Update then chooses each
 * frame between standing, chasing and attacking. Damage takes a round trip: TakeDamage passes it
 * to Health, whose events come back to play the hit reaction or call Die. Once dead_ is set,
 * updates and hits are ignored until Revive clears it.
 */
#include "packages/character/AIFighter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "packages/character/CharacterQueries.h"
#include "packages/character/Health.h"

namespace character {

void AIFighter::Awake() {
    eng::GameObject& go = gameObject();
    eng::NavMeshAgent* agent = go.GetComponent<eng::NavMeshAgent>();
    if (!agent) agent = &go.AddComponent<eng::NavMeshAgent>();
    agent_ = agent;
    Health* h = go.GetComponent<Health>();
    health_ = h ? h : &go.AddComponent<Health>();
    if (!animator) animator = go.GetComponentInChildren<eng::Animator>(true);
    // Keeps a repeated Awake from adding the listeners twice, which would double each reaction.
    // The listeners hold a Ref and check it, since the fighter may be gone when they run.
    if (!deathHooked_) {
        deathHooked_ = true;
        eng::Ref<AIFighter> self(this);
        health_->onDeath.AddListener([self] {
            if (AIFighter* f = self.get()) f->Die();
        });
        health_->onDamaged.AddListener([self](const DamageRecord& r) {
            AIFighter* f = self.get();
            if (!f) return;
            if (f->reactToHits && r.hitReaction) {
                // The id goes in before the trigger, so it is already in place when "hit" fires.
                f->SetAnimInt("reaction", r.reactionId);
                f->SetAnimTrigger("hit");
            }
            f->onDamaged.Invoke(r);
        });
    }
}

void AIFighter::OnEnable() {
    // Die handed the body to physics, so a dead fighter must not become kinematic again here.
    if (dead_) return;
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
}

void AIFighter::OnDisable() { Stand(); }

void AIFighter::SetCurrentTarget(eng::Transform* target) {
    target_ = target;
    if (!target) Stand();
}

int AIFighter::SetCurrentTargetOfAll(eng::Transform* target) {
    const std::vector<AIFighter*> all = eng::FindObjectsOfType<AIFighter>(true);
    for (AIFighter* f : all) f->SetCurrentTarget(target);
    return static_cast<int>(all.size());
}

void AIFighter::TakeDamage(const DamageRecord& record) {
    if (dead_) return;
    if (health_) health_->Damage(record);  // reactions and onDamaged come back through its events
}

void AIFighter::Stand() {
    attacking_ = false;
    if (eng::NavMeshAgent* a = agent_.get(); a && a->isActiveAndEnabled()) a->ResetPath();
    SetAnimBool("run", false);
    SetAnimFloat("speed", 0.0f);
}

void AIFighter::Die() {
    if (dead_) return;
    // Stand comes first: it clears the path only on an active agent, and the agent is switched off
    // below.
    Stand();
    dead_ = true;
    SetAnimBool("dead", true);
    if (eng::NavMeshAgent* a = agent_.get()) a->SetEnabled(false);
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetKinematic(false);
    SetEnabled(false);
}

void AIFighter::Revive() {
    if (!dead_) return;
    // Cleared before the component is enabled, because OnEnable and Update return early while
    // dead_ is set. Zeroing nextAttack_ drops what was left of the old attack interval.
    dead_ = false;
    nextAttack_ = 0;
    if (health_) health_->Revive();
    SetAnimBool("dead", false);
    if (eng::NavMeshAgent* a = agent_.get()) a->SetEnabled(true);
    SetEnabled(true);
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
}

eng::Vec3 AIFighter::AimPoint(const eng::Transform& target) const {
    return target.position() + eng::Vector3::up * aimHeight;
}

eng::Vec3 AIFighter::EyePoint() const { return transform().position() + eng::Vector3::up * eyeHeight; }

bool AIFighter::CanSee(const eng::Transform& target) const {
    const eng::Vec3 eye = EyePoint();
    const eng::Vec3 to = AimPoint(target) - eye;
    const float dist = glm::length(to);
    if (dist < 1e-3f) return true;
    eng::RaycastHit hit;
    // No hit means a clear line. A hit counts as seen only if the collider belongs to the target,
    // so a wall in between gives false.
    if (!RaycastIgnoringSelf(eye, to, dist, sightLayers, BodyRoot(transform()), hit)) return true;
    return IsOwnCollider(*hit.collider, BodyRoot(const_cast<eng::Transform&>(target)));
}

void AIFighter::Update() {
    if (dead_) return;
    eng::Transform* target = target_.get();
    eng::NavMeshAgent* agent = agent_.get();
    if (!target || !target->gameObject().activeInHierarchy()) {
        if (attacking_ || (agent && agent->hasPath())) Stand();
        return;
    }
    const eng::Vec3 here = transform().position();
    eng::Vec3 flat = target->position() - here;
    // Height is ignored: a target 3 across and 4 up is at distance 3.
    flat.y = 0;
    const float dist = glm::length(flat);
    const bool near = dist <= attackRange;
    const bool inRange = near && (!needsLineOfSight || CanSee(*target));
    const bool agentOn = agent && agent->isActiveAndEnabled();
    if (!inRange) {
        attacking_ = false;
        if (agentOn) {
            // With attackRange 2 the agent is told to stop at 1.6, well inside the range; stopping
            // at exactly 2 could leave the fighter just short of attacking.
            agent->isStopped = false;
            agent->updateRotation = true;
            // Near but blind (a wall between): walk on until the target comes into view.
            agent->stoppingDistance = near ? 0.0f : attackRange * 0.8f;
            agent->SetDestination(target->position());
        }
        SetAnimBool("run", true);
    } else {
        attacking_ = true;
        // The agent halts and gives up rotation, so it does not fight the turn made below.
        if (agentOn) {
            agent->isStopped = true;
            agent->updateRotation = false;
        }
        SetAnimBool("run", false);
        float off = 0.0f;
        // On top of the target there is no direction to face and the division would be by zero;
        // `off` stays 0, so the attack is not held back.
        if (dist > 1e-3f) {
            const eng::Quat want = eng::LookRotation(flat / dist, eng::Vector3::up);
            const eng::Quat now = eng::RotateTowards(transform().rotation(), want, turnSpeed * eng::Time::deltaTime);
            transform().SetRotation(now);
            off = eng::Angle(now, want);
        }
        // `off` is the angle left after this frame's turn. With attackInterval 1.5, an attack at
        // time 10 allows the next at 11.5, and leaving the range meanwhile does not reset that.
        if (off <= faceTolerance && eng::Time::time >= nextAttack_) {
            nextAttack_ = eng::Time::time + attackInterval;
            onAttack.Invoke();
            Attack(*target);
        }
    }
    SetAnimFloat("speed", agentOn ? glm::length(agent->velocity()) : 0.0f);
}

// Lets a controller omit parameters it does not use. A true result also means the animator is
// present, which the setters below rely on when they dereference it.
bool AIFighter::AnimHas(const char* name) const {
    eng::Animator* anim = animator.get();
    return anim && anim->controller() && anim->controller()->FindParameter(name) >= 0;
}
void AIFighter::SetAnimBool(const char* name, bool value) {
    if (AnimHas(name)) animator->SetBool(name, value);
}
void AIFighter::SetAnimTrigger(const char* name) {
    if (AnimHas(name)) animator->SetTrigger(name);
}
void AIFighter::SetAnimFloat(const char* name, float value) {
    if (AnimHas(name)) animator->SetFloat(name, value);
}
void AIFighter::SetAnimInt(const char* name, int value) {
    if (AnimHas(name)) animator->SetInteger(name, value);
}

}  // namespace character
