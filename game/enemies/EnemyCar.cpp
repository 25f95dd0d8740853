#include "game/enemies/EnemyCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/NamedOps.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"

namespace game {

const eng::OpTable& EnemyCar::Ops() const {
    static const eng::OpTable table{eng::Op("StartFire", &EnemyCar::StartFire),
                                    eng::Op<float>("EnemyCarHealthHandler", &EnemyCar::EnemyCarHealthHandler),
                                    eng::Op("OnDead", &EnemyCar::OnDead)};
    return table;
}

void EnemyCar::Start() {
    isDead = false;
    agent = GetComponent<eng::NavMeshAgent>();
    player = eng::GameObject::FindWithTag("Player");
}

void EnemyCar::Update() {
    if (isDead) {
        canFire = false;
        if (laser) laser->SetActive(false);
        return;
    }
    // The active body tagged "Player", every frame. The body found last frame is still the one
    // while it stays shown and tagged (the player's other bodies are hidden), so the scene is
    // searched only when it is not.
    if (!player || !player->activeInHierarchy() || !player->CompareTag("Player")) player = eng::GameObject::FindWithTag("Player");
    if (!player) return;
    const eng::Vec3 target = player->transform().position();
    if (agent && agent->isActiveAndEnabled()) agent->SetDestination(target);
    const float distance = eng::Distance(transform().position(), target);
    if (distance < kFireRange && !called) {
        InvokeRepeating("StartFire", 0.0f, 4.0f);
        called = true;
        eng::Log::Debug("calling");
    } else if (distance > kFireRange) {
        called = false;
        CancelInvoke();
    }
    // Close in, it turns its nose (and so its beam) to the player: the agent only turns it the
    // way it drives, and it stands still short of the player.
    if (distance < kFireRange) {
        eng::Vec3 to = target - transform().position();
        to.y = 0;
        if (glm::dot(to, to) > 0.01f)
            transform().SetRotation(eng::RotateTowards(transform().rotation(), eng::LookRotation(eng::Normalized(to)),
                                                       kTurnToAim * eng::Time::deltaTime));
    }
    if (canFire) Burn();
}

void EnemyCar::Burn() {
    // Every frame the beam rests on the player it takes half a point, so the damage per second
    // follows the frame rate, as the game has always played.
    eng::RaycastHit hit;
    const eng::Vec3 from = transform().position() - eng::Vec3(0, 0.5f, 0);
    if (!eng::Physics::Raycast(from, transform().forward(), hit, kBeamLength)) return;
    eng::Log::Debug("{}", hit.collider->gameObject().name);
    // The beam hurts the player's body it rests on.
    const eng::GameObject& struck = hit.rigidbody ? hit.rigidbody->gameObject() : hit.collider->gameObject();
    if ((struck.CompareTag("Player") || hit.collider->gameObject().CompareTag("Player")) && MainManager::instance)
        MainManager::instance->ReducePlayerHealth(0.5f);
}

void EnemyCar::StartFire() { StartCoroutine(fireHandler()); }

eng::Routine EnemyCar::fireHandler() {
    if (laser) laser->SetActive(true);
    canFire = true;
    co_await eng::WaitForSeconds(2);
    if (laser) laser->SetActive(false);
    canFire = false;
}

void EnemyCar::EnemyCarHealthHandler(float amount) {
    currentHealth -= amount;
    if (health) health->fillAmount = eng::Mathf::Clamp01(currentHealth / 100.0f);
    if (currentHealth > 0.0f || isCalled) return;
    if (MainManager::instance) MainManager::instance->EnemyKilled();
    isCalled = true;
    isDead = true;
    // A receiver on the car (rams, blasts) must not report the same car again.
    if (auto* receiver = GetComponent<DamageManager>()) receiver->isDead = true;
    BreakApart();
    eng::Destroy(gameObject(), 5.0f);
}

void EnemyCar::OnDead() {
    isCalled = true;
    isDead = true;
}

void EnemyCar::BreakApart() {
    // A wreck does not drive on: the agent stops where the car died.
    if (agent) agent->isStopped = true;
    for (eng::Transform* child : transform().children()) {
        auto* body = child->gameObject().GetComponent<eng::Rigidbody>();
        if (!body) continue;
        for (eng::Collider* c : child->gameObject().GetComponents<eng::Collider>()) c->SetEnabled(true);
        body->SetKinematic(false);
    }
    if (auto* audio = GetComponent<eng::AudioSource>()) audio->Play();
}

}  // namespace game
