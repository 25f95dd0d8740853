/*
 * Supplies the firing sequence that WeaponAI::Fire starts, and owns the pool its shots come from.
 * The isFiring flag set there stays up through the delay and is cleared here at the end, so
 * CanFire refuses a second shot meanwhile. The index moves on only after the launch, so flash and
 * shot share one spawn point.
 */
#include "game/enemies/droids/ProjectileWeaponAI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "packages/weapons/ObjectPool.h"

namespace game {

void ProjectileWeaponAI::OnAwake() {
    if (projectileTemplate) projectiles = weapons::ObjectPool::Create(projectileTemplate, kPoolSize);
}

void ProjectileWeaponAI::OnDestroy() {
    // Shots in flight go with their droid's pool; nothing else holds them.
    if (projectiles) eng::Destroy(projectiles->gameObject());
}

// Falls back to the weapon's own transform when the list is empty or the entry is gone; the modulo
// keeps the index valid if the list was shortened.
eng::Transform& ProjectileWeaponAI::SpawnPoint() {
    if (spawnPositions.empty()) return transform();
    eng::Transform* at = spawnPositions[static_cast<size_t>(next % static_cast<int>(spawnPositions.size()))].get();
    return at ? *at : transform();
}

eng::Routine ProjectileWeaponAI::FireRoutine() {
    if (muzzle) {
        muzzle->transform().SetPositionAndRotation(SpawnPoint().position(), SpawnPoint().rotation());
        muzzle->SetActive(true);
    }
    co_await eng::WaitForSeconds(projectileDelay);
    if (fireSound)
        if (auto* source = gameObject().GetComponentInChildren<eng::AudioSource>()) source->PlayOneShot(fireSound);
    // Read again now: the droid has moved during the delay.
    eng::Transform& at = SpawnPoint();
    if (projectiles) projectiles->Spawn(at.position(), at.rotation());
    if (!spawnPositions.empty()) next = (next + 1) % static_cast<int>(spawnPositions.size());
    isFiring = false;
}

}  // namespace game
