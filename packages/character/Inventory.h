// The items a character carries and the ones it holds in its equip areas (area 0: the hands).
// Content lists the items (number, name, template); the inventory keeps amounts, shows the
// equipped item's object under equipPoint and fires its weapon. Requests that are not immediate
// take effect in this component's Update of the next frame, in the order they were made, so
// "leave the equipped item, then add (and equip) another" always ends with the new one held.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "packages/character/CharacterEvent.h"

#include <map>
#include <string>
#include <vector>

namespace character {

class IShooterWeapon;

/// A request for an item by number.
struct ItemReference {
    int number = 0;          ///< the item's number in the inventory's item list
    int amount = 1;          ///< how many; default 1
    bool autoEquip = false;  ///< equip it once added; default false
};

/// One kind of item content defines.
struct InventoryItem {
    int number = 0;          ///< unique in the list
    std::string name;
    eng::Prefab prefab;      ///< what is shown while equipped (may hold an IShooterWeapon); may be empty
    int equipArea = 0;       ///< which area it goes to; default 0
};

class Inventory : public eng::Cloneable<Inventory, eng::Behaviour> {
public:
    Inventory() = default;
    /// A copy knows the same items but holds nothing.
    Inventory(const Inventory& o) : Cloneable(o), itemList(o.itemList) {}

    std::vector<InventoryItem> itemList;  ///< every item this inventory knows
    eng::Ref<eng::Transform> equipPoint;  ///< equipped objects hang here; default this object

    Event<int> onEquip;    ///< item number, after it is equipped
    Event<int> onUnequip;  ///< item number, after it was put away

    /// Adds `item.amount` of the item; with autoEquip it is then equipped. Not immediately:
    /// applied next frame. An unknown number or an amount below 1 is refused with a log line.
    void AddItem(const ItemReference& item, bool immediately = false);
    /// Puts away what `area` holds (it stays in the inventory). Not immediately: next frame.
    void LeaveEquippedItem(bool immediately = false, int area = 0);
    /// Removes up to `amount`; an equipped item whose amount reaches 0 is put away.
    void RemoveItem(int number, int amount = 1);
    /// Equips an item the inventory holds, now; false (with a log line) when it holds none.
    bool Equip(int number);

    int amountOf(int number) const;
    /// Number of the item held in `area`, or -1.
    int equippedItem(int area = 0) const;
    /// The equipped item's object in `area`, or nullptr.
    eng::GameObject* equippedObject(int area = 0) const;
    /// The weapon of the item held in `area`, or nullptr.
    IShooterWeapon* equippedWeapon(int area = 0) const;
    /// Pulls the trigger of the weapon held in `area`; false when none fired.
    bool FireEquipped(int area = 0);
    /// The list entry for `number`, or nullptr.
    const InventoryItem* FindItem(int number) const;
    /// Requests still waiting for next frame.
    int pendingCount() const { return static_cast<int>(pending_.size()); }

    void Update() override;

private:
    enum class Kind { Add, Leave };
    struct Request {
        Kind kind;
        ItemReference item;
        int area;
        int64_t frame;
    };
    void ApplyAdd(const ItemReference& item);
    void ApplyLeave(int area);
    eng::GameObject* InstanceFor(const InventoryItem& item);

    std::map<int, int> amounts_;                    // number -> amount held
    std::map<int, int> equipped_;                   // area -> number
    std::map<int, eng::Ref<eng::GameObject>> shown_;// number -> its object, made on first equip
    std::vector<Request> pending_;
};

}  // namespace character
