// What a character needs of a gun: pull the trigger, reload, read the magazine. The Inventory
// fires the equipped item's weapon through it and AIShooter fires its own; the game or a weapons
// package implements it on a behaviour of the weapon's object (RayShooter is the built-in one).
#pragma once

namespace character {

class IShooterWeapon {
public:
    virtual ~IShooterWeapon() = default;
    /// One trigger pull along the weapon's aim; false when it could not fire now (cooling down,
    /// reloading, empty). Holding the trigger means calling this every frame.
    virtual bool Fire() = 0;
    /// Starts refilling the magazine; nothing when full or already reloading.
    virtual void Reload() = 0;
    /// Rounds left in the magazine.
    virtual int ammo() const = 0;
    /// Rounds a full magazine holds.
    virtual int magazineSize() const = 0;
    virtual bool isReloading() const = 0;
};

}  // namespace character
