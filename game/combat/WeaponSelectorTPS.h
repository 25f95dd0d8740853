// The next and previous weapon buttons: steps through the inventory numbers in weaponID. Forward
// runs through the first five entries and wraps to the first; back from the first reaches the
// sixth, which only stepping back can choose.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/combat/EquipWeapon.h"

#include <vector>

namespace game {

class WeaponSelectorTPS : public eng::Behaviour {
public:
    std::vector<int> weaponID;        ///< inventory numbers of the selectable weapons, at least 6
    eng::Ref<EquipWeapon> equipWeapon;///< the equipper to call
    int currentWeapon = -1;           ///< index into weaponID of the weapon now chosen

    static constexpr int kLastForward = 4;   ///< forward cycling wraps after this index
    static constexpr int kBackWrap = 5;      ///< stepping back from 0 lands here

    void Start() override;
    const eng::OpTable& Ops() const override;

    void NextWeapon();
    void PreviousWeapon();

private:
    void EquipCurrent();
};

}  // namespace game
