// A droid's brain: powers the droid up and down through its animation controller and switches
// between the behaviour it runs when it spots the player and the one it runs when it lost him.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class NavMeshAgent;
}  // namespace eng

namespace game {

class AIActivator;
class AIBehaviour;
class AISight;
class IMovementMotor;
class IWeapon;

class AI : public eng::Behaviour {
public:
    eng::Ref<AIBehaviour> behaviourOnSpotted;   ///< the attack behaviour
    eng::Ref<AIBehaviour> behaviourOnLostTrack; ///< the way home
    eng::Ref<AIActivator> activator;            ///< the wake-up sphere switched on at start
    eng::Ref<eng::Transform> character;         ///< the droid's body; the parent if empty
    eng::Vec3 spawnPos{0, 0, 0};                ///< where the droid was when it first woke
    eng::Ref<eng::Animator> animator;           ///< first animation controller in the parents
    eng::Ref<AISight> sight;                    ///< first sight in the parents
    eng::Ref<eng::NavMeshAgent> agent;          ///< on the character, or empty
    /// A droid whose attack never gives up (hovering, turret) is given up on when the player
    /// leaves the spotting volume, so it can go home too. Default false: only the attack ends it.
    bool lostTrackOnLeave = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void OnSpotted();
    void OnLostTrack();
    /// Writes the animation bool "active": the controller powers up (true) or down.
    void Activate(bool value);
    bool IsActive() const;
    /// Powered up: the base layer is in "Active". Motors and behaviours act only then.
    bool IsReady() const;
    /// Powered down: the base layer is in "Inactive".
    bool IsOffline() const;
    bool IsAttacking() const;
    bool IsReturning() const;
    bool SupportsNavMesh() const { return static_cast<bool>(agent); }
    bool CanSeePlayer() const;

    /// The motor and the weapon on the character (IMovementMotor, IWeapon), or nullptr.
    IMovementMotor* motor();
    IWeapon* weapon();

private:
    bool IsTarget(const eng::Collider& other) const;
    eng::Ref<eng::Component> motor_, weapon_;  // the interfaces, kept as the components they are
};

}  // namespace game
