/*
 * Takes hits, shows the reaction and regenerates, with the enabled flag as the switch for
 * regeneration. OnDamage() filters hits and hands them to ApplyDamage(); hits on parts come
 * through OnComponentDamage() and skip the filter. ApplyDamage() enables the component, OnEnable()
 * starts Regenerate(), and that coroutine disables the component once health is full.
 */
#include "game/enemies/droids/Health.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/droids/ComponentHealth.h"
#include "game/enemies/droids/DamageFlash.h"

namespace game {

void Health::Awake() {
    if (!animator) animator = GetComponent<eng::Animator>();
    SetEnabled(false);
    if (useMaterial && !material) material = ShareWorkingMaterial(gameObject());
    componentBased = gameObject().GetComponentInChildren<ComponentHealth>(true) != nullptr;
}

const eng::OpTable& Health::Ops() const {
    static const eng::OpTable table{
        eng::Op<DamageInfo>("OnComponentDamage", &Health::OnComponentDamage),
    };
    return table;
}

void Health::OnDamage(const DamageInfo& info) {
    if (invincible || dead || info.amount <= 0.0f || componentBased) return;
    ApplyDamage(info);
}

void Health::ApplyDamage(const DamageInfo& info) {
    health -= info.amount;
    lastDamageTime = static_cast<float>(eng::Time::time);
    if (animator) {
        const eng::Vec3 local = transform().InverseTransformDirection(info.direction);
        animator->SetFloat("damageDirX", local.x);
        // The animator's direction is flat, so the local z axis, forward, goes into "damageDirY".
        animator->SetFloat("damageDirY", local.z);
        animator->SetTrigger("damage");
    }
    if (useMaterial && material && gameObject().activeInHierarchy()) {
        StopCoroutine(flash_);
        flash_ = StartCoroutine(DamageFlash(material, damageUpdateSpeed));
    }
    // While regeneration is already running this changes nothing; the new lastDamageTime alone
    // restarts the pause.
    if (regenerateSpeed > 0.0f) SetEnabled(true);
    if (health <= 0.0f) {
        health = 0.0f;
        dead = true;
        SetEnabled(false);
        OnDeath();
    }
}

void Health::OnComponentDamage(const DamageInfo& info) { ApplyDamage(info); }

void Health::OnEnable() {
    if (regenerateSpeed > 0.0f) {
        // A finished run may still be in its last one-second wait when a new hit enables the
        // component; stopping it keeps two runs from healing at once.
        StopCoroutine(regeneration_);
        regeneration_ = StartCoroutine(Regenerate());
    }
    OnEnableComponent();
}

eng::Routine Health::Regenerate() {
    while (enabled()) {
        if (static_cast<float>(eng::Time::time) - lastDamageTime > kRegenerationPause) {
            // Health can pass the cap for one frame: 95 with a step of 10 reads 105, then drops to
            // a maximum of 100.
            health += regenerateSpeed;
            co_await eng::NextFrame();
            if (health >= maxHealth) {
                health = maxHealth;
                SetEnabled(false);
            }
        }
        co_await eng::WaitForSeconds(1);
    }
}

}  // namespace game
