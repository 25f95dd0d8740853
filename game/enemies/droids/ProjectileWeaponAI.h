// A droid weapon that launches projectiles from a fixed pool of ten: a muzzle flash, a short
// delay, the sound, then the next spawn point in turn sends a pooled projectile off.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "game/enemies/droids/WeaponAI.h"

#include <vector>

namespace weapons {
class ObjectPool;
}

namespace game {

class ProjectileWeaponAI : public WeaponAI {
public:
    static constexpr int kPoolSize = 10;

    eng::Prefab projectileTemplate;                        ///< what it fires
    eng::Ref<weapons::ObjectPool> projectiles;             ///< ten copies, made when created
    std::vector<eng::Ref<eng::Transform>> spawnPositions;  ///< muzzles, used in turn
    eng::Ref<eng::GameObject> muzzle;                      ///< muzzle flash; optional
    float projectileDelay = 0.3f;                          ///< seconds from the flash to the shot; default 0.3
    eng::AudioClipRef fireSound;                           ///< optional
    int next = 0;                                          ///< the spawn position used next

    bool CanFire() override { return !isFiring && !IsCoolingDown(); }
    void OnDestroy() override;

protected:
    void OnAwake() override;
    eng::Routine FireRoutine() override;

private:
    eng::Transform& SpawnPoint();
};

}  // namespace game
