// Lets the robot's inventory fire a gun of the weapons package: the inventory pulls the trigger
// of whatever its equipped item carries, and this hands the pull to the WeaponController beside
// it, whose rounds hit the game's damage receivers.
#pragma once

#include "engine/core/Behaviour.h"
#include "packages/character/IShooterWeapon.h"
#include "packages/weapons/WeaponController.h"

namespace game {

class InventoryGun : public eng::Cloneable<InventoryGun, eng::Behaviour>, public character::IShooterWeapon {
public:
    bool Fire() override {
        auto* gun = GetComponent<weapons::WeaponController>();
        return gun && gun->Fire();
    }
    // The level's guns never run dry: no magazine to reload.
    void Reload() override {}
    int ammo() const override { return -1; }
    int magazineSize() const override { return -1; }
    bool isReloading() const override { return false; }
};

}  // namespace game
