// Lets the robot's powers, kicks, the tornado and the weapons' rounds hurt a droid: they reach
// killable things through the damage receiver, and this receiver turns each of their hits into
// a damage record for the droid's own health (which decides, as for any droid hit, whether it
// counts). It keeps no hit points and reports nothing itself.
#pragma once

#include "game/enemies/DamageManager.h"
#include "game/combat/DamageInfo.h"

namespace game {

class DroidHitRelay : public DamageManager {
public:
    /// Health taken by a kick or a tornado throw, which carry a push but no amount.
    float throwDamage = 50.0f;

    const eng::OpTable& Ops() const override;
    void ApplyDamage(const DamagePack& pack) override;
    void ApplyDamage(int damage) override;
    /// A kick or throw: the droid is pushed along `dir` and hurt by throwDamage.
    void Thrown(const eng::Vec3& dir);

private:
    /// Whose health a hit lowers: the droid's, or for a droid built of parts, a part's.
    IHealth* Taker() const;
    void Pass(DamageType type, float amount, eng::GameObject* attacker);
};

}  // namespace game
