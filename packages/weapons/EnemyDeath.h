// Answers "OnDead" on a killable object: spawns its death effect, plays its death sound, hides
// the listed parts and tells game code. Optional; a receiver sends "OnDead" whether or not one is there.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

#include <functional>
#include <vector>

namespace weapons {

class EnemyDeath final : public eng::Cloneable<EnemyDeath, eng::Behaviour> {
public:
    eng::Prefab deathEffect;                       ///< spawned where the object stands; optional
    float effectLifetime = 3.0f;                   ///< seconds the effect lives; default 3
    eng::AudioClipRef deathSound;                  ///< played once at the spot; optional
    std::vector<eng::Ref<eng::GameObject>> hideOnDeath;  ///< parts hidden at death (a gun, a health bar)
    bool disableColliders = false;                 ///< stops the body taking more hits; default false
    std::function<void(eng::GameObject&)> onDead;  ///< game code's reaction, after the above

    /// Deaths heard since the start.
    int deaths() const { return deaths_; }
    void OnDead();

    const eng::OpTable& Ops() const override;

private:
    int deaths_ = 0;
};

}  // namespace weapons
