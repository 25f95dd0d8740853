// The droids' damage record and the health receiver that takes it. Droid weapons and the area
// explosion of power effects hand it over; any behaviour that also derives from IHealth answers.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

enum class DamageType { Bullet, Explosion, Melee, Laser };

struct DamageInfo {
    DamageType type = DamageType::Bullet;    ///< what caused it
    float amount = 0.0f;                     ///< health points taken
    eng::Vec3 point{0, 0, 0};                ///< world point of the hit
    eng::Vec3 normal{0, 0, 0};               ///< surface normal there
    eng::Vec3 direction{0, 0, 0};            ///< which way the hit travelled
    eng::Ref<eng::GameObject> instigator;    ///< who dealt it; may be empty
};

/// A droid's health receiver; found on a hit object with GetComponent<IHealth>().
class IHealth {
public:
    virtual ~IHealth() = default;
    /// Takes the hit.
    virtual void OnDamage(const DamageInfo& info) = 0;
};

}  // namespace game
