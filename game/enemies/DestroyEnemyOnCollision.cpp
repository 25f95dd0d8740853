/*
 * Looks for the receiver on the struck object itself, not its parents, and hurts it only when
 * flagged as enemy or traffic car, so other roles pass unharmed.
 */
#include "game/enemies/DestroyEnemyOnCollision.h"

#include "engine/core/GameObject.h"
#include "game/enemies/DamageManager.h"

namespace game {

void DestroyEnemyOnCollision::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !(isBus || isCar)) return;
    auto* receiver = collision.gameObject->GetComponent<DamageManager>();
    if (!receiver) return;
    if (receiver->isEnemy || receiver->isTrafficCar) receiver->ApplyDamage(DamagePack{kRamDamage, gameObject()});
}

}  // namespace game
