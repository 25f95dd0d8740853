/*
 * Puts the droid's brain in front of the base health: OnDamage() drops hits until the brain is
 * ready, then lets the base apply them, refreshes the bar and alerts the brain.
 */
#include "game/enemies/droids/DroidHealth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/DroidDestroyer.h"

namespace game {

AI* DroidHealth::Brain() {
    if (!ai) ai = gameObject().GetComponentInChildren<AI>(true);
    return ai.get();
}

void DroidHealth::OnDamage(const DamageInfo& info) {
    if (isPlayer) return;
    AI* brain = Brain();
    if (!brain || !brain->IsReady()) return;
    Health::OnDamage(info);
    if (helathfiller) helathfiller->SetFillAmount(health / maxHealth);
    // The base call has already run OnDeath() when the hit kills, so a dead droid is not alerted.
    if (!dead) brain->OnSpotted();
}

void DroidHealth::OnDeath() {
    if (debris) {
        eng::GameObject& wreck = eng::Instantiate(debris, transform().position(), transform().rotation());
        if (auto* destroyer = wreck.GetComponent<DroidDestroyer>()) destroyer->SetTarget(transform());
    }
    eng::Destroy(gameObject());
}

}  // namespace game
