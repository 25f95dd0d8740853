// An AI fighter with a gun: keeps its distance (attackRange, default 15 m), needs a clear line of
// sight, points its aimPivot at the target and pulls the weapon's trigger every attackInterval,
// reloading when the magazine runs dry. The weapon is any IShooterWeapon on the object or below
// (or set with SetWeapon). Animator trigger "shoot" on each shot, besides AIFighter's parameters.
#pragma once

#include "packages/character/AIFighter.h"

namespace character {

class IShooterWeapon;

class AIShooter : public AIFighter {
public:
    AIShooter();

    eng::Ref<eng::Transform> aimPivot;  ///< turned to look at the target before a shot; default: the weapon's object

    /// The weapon to fire; nullptr goes back to the first IShooterWeapon found below.
    void SetWeapon(IShooterWeapon* weapon);
    IShooterWeapon* weapon() const;

protected:
    void Attack(eng::Transform& target) override;

private:
    eng::Ref<eng::Component> weapon_;
    bool warnedNoWeapon_ = false;
};

}  // namespace character
