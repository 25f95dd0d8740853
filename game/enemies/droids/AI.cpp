/*
 * Switches a droid between its attack and its way home by enabling one behaviour component and
 * disabling the other. Awake finds the body first and then the parts on it; after that, trigger
 * contacts with the sight's player, or direct calls, drive the switching. Power is separate: it is
 * an animator bool that is written here, while readiness is read back from the state the animator
 * has reached.
 */
#include "game/enemies/droids/AI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/enemies/droids/AIActivator.h"
#include "game/enemies/droids/AIBehaviour.h"
#include "game/enemies/droids/AISight.h"
#include "game/enemies/droids/IMovementMotor.h"
#include "game/enemies/droids/IWeapon.h"

namespace game {
namespace {

/// A component of `go` implementing interface I, as the component it is.
template <class I>
eng::Component* FindInterface(const eng::GameObject& go) {
    // The cast tests each component for the interface and the first match wins. Returning it as a
    // Component lets the caller hold it in a Ref.
    for (const auto& c : go.components())
        if (dynamic_cast<I*>(c.get())) return c.get();
    return nullptr;
}

void Toggle(const eng::Ref<AIBehaviour>& behaviour, bool on) {
    if (behaviour) behaviour->SetEnabled(on);
}

}  // namespace

// The character must be settled first, because the spawn point, motor, weapon and agent are all
// taken from it. References that were already set are kept, except the agent, which is looked up
// regardless.
void AI::Awake() {
    if (!character) character = transform().parent() ? transform().parent() : &transform();
    spawnPos = character->position();
    if (!animator) animator = gameObject().GetComponentInParent<eng::Animator>();
    if (!sight) sight = gameObject().GetComponentInParent<AISight>();
    motor_ = FindInterface<IMovementMotor>(character->gameObject());
    weapon_ = FindInterface<IWeapon>(character->gameObject());
    agent = character->gameObject().GetComponent<eng::NavMeshAgent>();
}

void AI::Start() {
    if (activator) activator->gameObject().SetActive(true);
}

// The behaviours are separate components and would go on running without the brain, so both are
// switched off.
void AI::OnDisable() {
    Toggle(behaviourOnSpotted, false);
    Toggle(behaviourOnLostTrack, false);
}

bool AI::IsTarget(const eng::Collider& other) const {
    // Compares transforms, so a collider on a child object of the player does not count.
    return sight && sight->player && &other.transform() == sight->player.get();
}

void AI::OnTriggerEnter(eng::Collider& other) {
    if (IsTarget(other)) OnSpotted();
}

void AI::OnTriggerExit(eng::Collider& other) {
    if (lostTrackOnLeave && IsTarget(other)) OnLostTrack();
}

void AI::OnSpotted() {
    // Comes before the early return, so a droid whose attack is already enabled is still powered
    // up again if its bool was off.
    if (!IsActive()) Activate(true);
    if (behaviourOnSpotted && behaviourOnSpotted->enabled()) return;
    Toggle(behaviourOnSpotted, true);
    Toggle(behaviourOnLostTrack, false);
}

// Leaves the power bool alone: the droid has to stay powered to travel home.
void AI::OnLostTrack() {
    if (behaviourOnLostTrack && behaviourOnLostTrack->enabled()) return;
    Toggle(behaviourOnLostTrack, true);
    Toggle(behaviourOnSpotted, false);
}

void AI::Activate(bool value) {
    if (animator) animator->SetBool("active", value);
}

// Tells what was requested, not what was reached: during the power-up animation this is already
// true while IsReady is still false.
bool AI::IsActive() const { return animator && animator->GetBool("active"); }

bool AI::IsReady() const { return animator && animator->GetCurrentStateInfo(0).IsName("Base Layer.Active"); }

bool AI::IsOffline() const { return animator && animator->GetCurrentStateInfo(0).IsName("Base Layer.Inactive"); }

bool AI::IsAttacking() const { return behaviourOnSpotted && behaviourOnSpotted->enabled(); }

bool AI::IsReturning() const { return behaviourOnLostTrack && behaviourOnLostTrack->enabled(); }

bool AI::CanSeePlayer() const { return sight && sight->CanSeePlayer(); }

IMovementMotor* AI::motor() {
    // Looked for again while missing: a motor fitted after the brain woke still counts.
    if (!motor_ && character) motor_ = FindInterface<IMovementMotor>(character->gameObject());
    return dynamic_cast<IMovementMotor*>(motor_.get());
}

IWeapon* AI::weapon() {
    if (!weapon_ && character) weapon_ = FindInterface<IWeapon>(character->gameObject());
    return dynamic_cast<IWeapon*>(weapon_.get());
}

}  // namespace game
