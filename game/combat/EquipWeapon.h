// The weapon the robot carries in the jets war mode; taken off when the level is won.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class EquipWeapon : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> weapon;  ///< the equipped weapon object; optional
    bool isEquipped = false;           ///< a weapon is in the robot's hands

    void UnEquipWeapon() {
        if (weapon) weapon->SetActive(false);
        isEquipped = false;
    }
};

}  // namespace game
