// Gives the robot one weapon of its inventory at a time: the item number asked for (or the test
// weapon when the development switch is on) replaces whatever the hands held. Header-only: the
// level manager takes the weapon off when a jets-war level is won and must not link the combat
// library for it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "packages/character/Inventory.h"

namespace game {

class EquipWeapon : public eng::Behaviour {
public:
    eng::Ref<character::Inventory> itemManager;  ///< the inventory on this object, taken when created
    int testWeaponNum = 0;                       ///< item given instead of any asked for with useTestWeapon
    bool useTestWeapon = false;                  ///< development switch: equip testWeaponNum at start and always

    static constexpr float kEquipDelay = 0.5f;   ///< seconds from a request to the weapon in hand

    void Awake() override {
        if (auto* inventory = GetComponent<character::Inventory>()) itemManager = *inventory;
    }
    void Start() override {
        if (useTestWeapon) StartCoroutine(equipWeaponOneTime(testWeaponNum));
    }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{
            eng::Op<int>("Equip", &EquipWeapon::Equip),
            eng::Op("UnEquipWeapon", &EquipWeapon::UnEquipWeapon),
        };
        return table;
    }

    /// Puts the hands' item away and adds (and so equips) one of item `number`, next frame.
    void Equip(int number) {
        if (!itemManager) return;
        if (useTestWeapon) number = testWeaponNum;
        itemManager->LeaveEquippedItem(false, 0);
        itemManager->AddItem({number, 1, true}, false);
    }
    /// Puts the hands' item away, next frame.
    void UnEquipWeapon() {
        if (itemManager) itemManager->LeaveEquippedItem(false, 0);
    }
    /// Half a second of game time, then Equip.
    eng::Routine equipWeaponOneTime(int number) {
        co_await eng::WaitForSeconds(kEquipDelay);
        Equip(number);
    }
};

}  // namespace game
