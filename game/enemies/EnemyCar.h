// A laser-armed enemy car: it chases the player over the navigation mesh and, while the player
// is within 20 m, burns a beam 2 seconds out of every 4; the beam hurts the player's body it
// rests on every frame. Worn down by the player's laser and particle weapons it reports an enemy
// kill, falls apart and is gone 5 seconds later.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
class NavMeshAgent;
}  // namespace eng

namespace game {

class EnemyCar : public eng::Cloneable<EnemyCar, eng::Behaviour> {
public:
    eng::Ref<eng::NavMeshAgent> agent;   ///< its movement; its own, taken at start
    eng::Ref<eng::GameObject> player;    ///< the object tagged "Player", looked up every frame
    eng::Ref<eng::GameObject> laser;     ///< the beam effect
    eng::Ref<eng::Image> health;         ///< health bar (filled); optional
    float currentHealth = 100.0f;        ///< the bar shows currentHealth / 100
    bool called = false;                 ///< the firing cycle is scheduled
    bool isDead = false;                 ///< destroyed
    bool canFire = false;                ///< the beam is on and hurting
    bool isCalled = false;               ///< the kill was reported

    /// Metres within which it fires, and the beam's reach.
    static constexpr float kFireRange = 20.0f;
    static constexpr float kBeamLength = 500.0f;
    /// Degrees a second it turns to aim at a player within range.
    static constexpr float kTurnToAim = 120.0f;

    void Start() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

    /// Starts one burn of the beam (scheduled by name every 4 s while the player is near).
    void StartFire();
    /// Beam on for 2 seconds, then off.
    eng::Routine fireHandler();
    /// Takes `amount` of health; at 0 reports the kill once and breaks the car apart.
    void EnemyCarHealthHandler(float amount);
    /// Its damage receiver died (rammed, blown up) and reported the kill: nothing more to report.
    void OnDead();

private:
    void Burn();
    void BreakApart();
};

}  // namespace game
