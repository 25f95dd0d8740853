/*
 * Keeps the points and the dead flag in step: hits lower the points, heals and regeneration raise
 * them, and a drop to 0 goes through Die. Hits and heals come as direct calls or through the
 * operation table. A negative current_ means no figure has been set yet, so a hit or heal that
 * arrives before Awake fills it from maxHealth first.
 */
#include "packages/character/Health.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

namespace character {

const eng::OpTable& Health::Ops() const {
    static const eng::OpTable table{eng::Op<DamageRecord>(kApplyDamageOp, &Health::Damage),
                                    eng::Op<float>("Heal", &Health::Heal)};
    return table;
}

void Health::Awake() {
    if (current_ < 0.0f) current_ = maxHealth;
}

void Health::SetCurrentHealth(float value) {
    if (!std::isfinite(value)) {
        eng::Log::Warn("Health on '{}': ignored a non-finite health value", gameObject().name);
        return;
    }
    if (value > maxHealth) maxHealth = value;
    current_ = eng::Mathf::Clamp(value, 0.0f, maxHealth);
    if (current_ <= 0.0f && !dead_) Die();
    else if (current_ > 0.0f) dead_ = false;
}

void Health::Heal(float amount) {
    if (!(amount >= 0.0f) || !std::isfinite(amount)) {
        eng::Log::Warn("Health on '{}': ignored a heal of {} (give a positive amount)", gameObject().name, amount);
        return;
    }
    if (dead_) return;
    if (current_ < 0.0f) current_ = maxHealth;
    const float before = current_;
    current_ = std::min(maxHealth, current_ + amount);
    // Reports what was really added: at 95 of 100, a heal of 20 reports 5, and at full health
    // nothing is raised.
    if (current_ > before) onHealed.Invoke(current_ - before);
}

void Health::Damage(const DamageRecord& record) {
    if (dead_) return;
    if (!std::isfinite(record.value) || record.value < 0.0f) {
        eng::Log::Warn("Health on '{}': ignored a hit of {} points", gameObject().name, record.value);
        return;
    }
    if (current_ < 0.0f) current_ = maxHealth;
    // Stamped even while invulnerable, so a hit that takes nothing still restarts the regeneration
    // wait.
    lastHitTime_ = eng::Time::time;
    if (!invulnerable) current_ = std::max(0.0f, current_ - record.value);
    onDamaged.Invoke(record);
    // A listener of onDamaged may already have killed it through SetCurrentHealth; testing dead_
    // again keeps onDeath to one call.
    if (current_ <= 0.0f && !dead_) Die();
}

void Health::Die() {
    // Set before the event, so a listener that deals more damage is turned away.
    dead_ = true;
    current_ = 0.0f;
    onDeath.Invoke();
}

void Health::Revive() {
    dead_ = false;
    current_ = maxHealth;
}

float Health::timeSinceLastHit() const { return static_cast<float>(eng::Time::time - lastHitTime_); }

void Health::Update() {
    if (dead_ || regenerationRate <= 0.0f || current_ >= maxHealth) return;
    if (timeSinceLastHit() < regenerationDelay) return;
    current_ = std::min(maxHealth, current_ + regenerationRate * eng::Time::deltaTime);
}

}  // namespace character
