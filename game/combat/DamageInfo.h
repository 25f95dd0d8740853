// The droids' damage record and the health receiver that takes it. Droid weapons and the area
// explosion of power effects hand it over; any behaviour that also derives from IHealth answers.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace game {

enum class DamageType { None = 0, Melee = 1, Bullet = 2, Laser = 3, Explosion = 4 };

struct DamageInfo {
    DamageType type = DamageType::Bullet;    ///< what caused it
    float amount = 0.0f;                     ///< health points taken
    eng::Vec3 point{0, 0, 0};                ///< world point of the hit
    eng::Vec3 normal{0, 0, 0};               ///< surface normal there
    eng::Vec3 direction{0, 0, 0};            ///< which way the hit travelled
    eng::Ref<eng::GameObject> instigator;    ///< who dealt it; may be empty

    DamageInfo() = default;
    /// A hit of no particular kind, at the origin, facing forward and coming from above.
    explicit DamageInfo(float amount_) : DamageInfo(DamageType::None, amount_) {}
    DamageInfo(DamageType type_, float amount_) : DamageInfo(type_, amount_, eng::Vector3::down) {}
    DamageInfo(DamageType type_, float amount_, const eng::Vec3& fromDirection)
        : type(type_), amount(amount_), normal(eng::Vector3::forward), direction(fromDirection) {}
    /// Point and normal taken from `hit`; `attacker` may be null.
    DamageInfo(DamageType type_, float amount_, const eng::Vec3& fromDirection, const eng::RaycastHit& hit,
               eng::GameObject* attacker = nullptr)
        : type(type_), amount(amount_), point(hit.point), normal(hit.normal), direction(fromDirection) {
        if (attacker) instigator = *attacker;
    }
};

/// A droid's health receiver; found on a hit object with GetComponent<IHealth>().
class IHealth {
public:
    virtual ~IHealth() = default;
    /// Takes the hit.
    virtual void OnDamage(const DamageInfo& info) = 0;
    /// Whether it has died; a receiver that cannot die reads false.
    virtual bool Dead() const { return false; }
    /// Marks it dead (true) or alive again (false); ignored by one that cannot die.
    virtual void SetDead(bool value) {}
};

}  // namespace game
