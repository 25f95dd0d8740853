#include "game/enemies/droids/ComponentHealth.h"

#include "engine/core/GameObject.h"
#include "game/enemies/droids/DamageFlash.h"

namespace game {

void ComponentHealth::Awake() {
    if (useMaterial && !material) material = ShareWorkingMaterial(gameObject());
}

void ComponentHealth::OnDamage(const DamageInfo& info) {
    if (info.amount <= 0.0f) return;
    health -= info.amount;
    if (useMaterial && material && gameObject().activeInHierarchy()) {
        StopCoroutine(flash_);
        flash_ = StartCoroutine(DamageFlash(material, damageUpdateSpeed));
    }
    if (health <= 0.0f) {
        health = 0.0f;
        SetEnabled(false);
        gameObject().SendMessageUpwards("OnComponentDeath");
    }
    // A blast already reaches the body on its own; passing it on would count it twice.
    if (info.type != DamageType::Explosion) gameObject().SendMessageUpwards("OnComponentDamage", info);
}

}  // namespace game
