// Hit points of anything that can be hurt: the player's robot, an AI fighter, a shooting target.
// Answers the named operation "ApplyDamage" with a DamageRecord, so rays and strikes reach it by
// message. Death is raised once; a dead object ignores damage and healing until Revive.
#pragma once

#include "engine/core/Behaviour.h"
#include "packages/character/CharacterEvent.h"
#include "packages/character/DamageRecord.h"

namespace character {

class Health : public eng::Cloneable<Health, eng::Behaviour> {
public:
    float maxHealth = 100.0f;           ///< points; default 100
    float regenerationRate = 0.0f;      ///< points per second while alive; default 0 (none)
    float regenerationDelay = 3.0f;     ///< seconds after the last hit before regeneration starts; default 3
    bool invulnerable = false;          ///< hits are heard (onDamaged) but take nothing; default false

    Event<const DamageRecord&> onDamaged;  ///< after each hit that landed, with the record
    Event<float> onHealed;                 ///< after a heal, with the points actually added
    Event<> onDeath;                       ///< once, when the health reaches 0

    /// Points left; starts at maxHealth.
    float currentHealth() const { return current_; }
    /// Sets the points directly (the game writes its own figure); clamped to [0, maxHealth]
    /// after raising maxHealth when the value is above it. Reaching 0 this way kills.
    void SetCurrentHealth(float value);
    /// Adds points up to maxHealth; nothing while dead. Negative amounts are refused with a log line.
    void Heal(float amount);
    /// Takes record.value points; raises onDamaged, and onDeath when it drops to 0.
    void Damage(const DamageRecord& record);
    bool isDead() const { return dead_; }
    /// Back to full health and alive.
    void Revive();
    /// Seconds of scaled time since the last hit that landed (large before any hit).
    float timeSinceLastHit() const;

    void Awake() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

private:
    void Die();

    float current_ = -1.0f;  // -1: not yet set, take maxHealth on Awake
    bool dead_ = false;
    double lastHitTime_ = -1e9;
};

}  // namespace character
