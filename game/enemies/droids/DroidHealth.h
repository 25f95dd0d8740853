// A droid's own health: a powered-down droid cannot be hurt, a hurt one turns to fight, its bar
// follows, and a dead one leaves its burning wreck behind.
#pragma once

#include "engine/core/Prefab.h"
#include "game/enemies/droids/Health.h"

namespace eng {
class Image;
}

namespace game {

class AI;

class DroidHealth : public Health {
public:
    bool isPlayer = false;                 ///< the player's own droid-style health: ignores damage here
    eng::Ref<eng::Image> helathfiller;     ///< the filled image of the droid's health bar; optional
    eng::Prefab debris;                    ///< the wreck template, carrying a DroidDestroyer
    eng::Ref<AI> ai;                       ///< the brain below, found on first use

    void OnDamage(const DamageInfo& info) override;
    void OnDeath() override;

private:
    AI* Brain();
};

}  // namespace game
