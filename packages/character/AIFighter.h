// What AIShooter and AIMelee share: chase the current target over the navigation mesh with the
// NavMeshAgent on the same object, stop within attackRange (and, when asked, in sight), turn to
// face it and attack at attackInterval. Hits reach it through TakeDamage (or "ApplyDamage" on
// its Health); at 0 health it stops for good. It reports its death to no one: listen to its
// Health's onDeath for that.
//
// The agent owns the object's position; the fighter sets its stoppingDistance (a little inside
// attackRange, or 0 while a wall hides a target that is near enough). A Rigidbody on the same object is made kinematic while
// the fighter is enabled, so the body follows the agent and still pushes and is hit; disabling
// the fighter leaves the body as it is, and death hands it back to physics (dynamic).
//
// Animator parameters it writes when the controller has them: bool "run" (chasing), float
// "speed" (agent speed, m/s), bool "dead"; the subclasses add their attack trigger.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "packages/character/CharacterEvent.h"
#include "packages/character/DamageRecord.h"

#include <cstdint>

namespace character {

class Health;

class AIFighter : public eng::Behaviour {
public:
    float attackRange = 2.0f;       ///< metres (flat) from the target at which it stops and attacks
    float attackInterval = 1.0f;    ///< seconds between attacks
    float turnSpeed = 360.0f;       ///< degrees per second while facing the target; default 360
    float faceTolerance = 15.0f;    ///< degrees off the target it may still attack at; default 15
    float aimHeight = 1.2f;         ///< metres above the target's pivot it aims at; default 1.2
    float eyeHeight = 1.5f;         ///< metres above its own pivot it looks from; default 1.5
    bool needsLineOfSight = false;  ///< attack only with a clear view of the target
    uint32_t sightLayers = eng::Physics::DefaultRaycastLayers;  ///< what blocks the view; default all but layer 2
    bool reactToHits = true;        ///< a hit with hitReaction sets the animator trigger "hit" and int "reaction"; default true
    eng::Ref<eng::Animator> animator;  ///< default: the one on this object or below

    Event<const DamageRecord&> onDamaged;  ///< after TakeDamage
    Event<> onAttack;                      ///< each attack started

    /// Who to chase; empty stops it where it is.
    void SetCurrentTarget(eng::Transform* target);
    eng::Transform* currentTarget() const { return target_.get(); }
    /// Sets the target of every fighter in the loaded scenes (the player changed body); returns how many.
    static int SetCurrentTargetOfAll(eng::Transform* target);
    /// Takes the hit on the fighter's Health (if it has one) and plays the reaction.
    void TakeDamage(const DamageRecord& record);
    bool isDead() const { return dead_; }
    /// Back from the dead: full health, agent and fighter switched on again (body kinematic).
    void Revive();
    /// Within attackRange of the target and facing it (last frame).
    bool isAttacking() const { return attacking_; }
    eng::NavMeshAgent* agent() const { return agent_.get(); }
    Health* health() const { return health_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    /// One attack against `target`; called when in range, facing and the interval has passed.
    virtual void Attack(eng::Transform& target) = 0;
    eng::Vec3 AimPoint(const eng::Transform& target) const;
    eng::Vec3 EyePoint() const;
    bool CanSee(const eng::Transform& target) const;
    void SetAnimBool(const char* name, bool value);
    void SetAnimTrigger(const char* name);
    void SetAnimFloat(const char* name, float value);
    void SetAnimInt(const char* name, int value);

private:
    void Die();
    void Stand();
    bool AnimHas(const char* name) const;

    eng::Ref<eng::Transform> target_;
    eng::Ref<eng::NavMeshAgent> agent_;
    eng::Ref<Health> health_;
    bool dead_ = false;
    bool attacking_ = false;
    bool deathHooked_ = false;
    double nextAttack_ = 0;
};

}  // namespace character
