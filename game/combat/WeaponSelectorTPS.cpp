/*
 * Each step moves currentWeapon, puts the held weapon away, wraps the index and starts the
 * equipper's coroutine with the inventory number found there.
 */
#include "game/combat/WeaponSelectorTPS.h"

#include "engine/core/Log.h"

namespace game {

const eng::OpTable& WeaponSelectorTPS::Ops() const {
    static const eng::OpTable table{
        eng::Op("NextWeapon", &WeaponSelectorTPS::NextWeapon),
        eng::Op("PreviousWeapon", &WeaponSelectorTPS::PreviousWeapon),
    };
    return table;
}

// The index starts at -1, so this first step equips entry 0.
void WeaponSelectorTPS::Start() { NextWeapon(); }

void WeaponSelectorTPS::NextWeapon() {
    ++currentWeapon;
    if (equipWeapon) equipWeapon->UnEquipWeapon();
    // From 4 the index becomes 5 and wraps to 0; from 5, reached only by stepping back, it becomes
    // 6 and wraps as well.
    if (currentWeapon > kLastForward) currentWeapon = 0;
    EquipCurrent();
}

void WeaponSelectorTPS::PreviousWeapon() {
    --currentWeapon;
    if (equipWeapon) equipWeapon->UnEquipWeapon();
    // From 0 the index becomes -1 and then 5; another step back gives 4.
    if (currentWeapon < 0) currentWeapon = kBackWrap;
    EquipCurrent();
}

void WeaponSelectorTPS::EquipCurrent() {
    if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weaponID.size())) {
        // A list shorter than six leaves the hands empty rather than reading past its end.
        eng::Log::Error("WeaponSelectorTPS on {}: weaponID has no element {}; list at least {} weapons",
                        gameObject().path(), currentWeapon, kBackWrap + 1);
        return;
    }
    if (!equipWeapon) return;
    equipWeapon->StartCoroutine(equipWeapon->equipWeaponOneTime(weaponID[static_cast<size_t>(currentWeapon)]));
}

}  // namespace game
