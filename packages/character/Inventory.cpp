/*
 * Tracks three maps keyed by number or area: amounts held, what each area holds, and the object
 * made for each item. Adding and leaving either act at once or queue a request stamped with the
 * frame, which Update later passes to the same ApplyAdd and ApplyLeave. Equip is where an item
 * enters an area: it clears the area, records the number, then shows the object. Firing looks up
 * that object and asks it for a weapon.
 */
#include "packages/character/Inventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "packages/character/IShooterWeapon.h"

namespace character {

const InventoryItem* Inventory::FindItem(int number) const {
    for (const InventoryItem& i : itemList)
        if (i.number == number) return &i;
    return nullptr;
}

void Inventory::AddItem(const ItemReference& item, bool immediately) {
    if (!FindItem(item.number)) {
        eng::Log::Warn("Inventory on '{}': no item number {} in its item list; add it to itemList first",
                       gameObject().name, item.number);
        return;
    }
    if (item.amount < 1) {
        eng::Log::Warn("Inventory on '{}': refused adding {} of item {} (amount must be at least 1)",
                       gameObject().name, item.amount, item.number);
        return;
    }
    if (immediately) ApplyAdd(item);
    else pending_.push_back({Kind::Add, item, 0, eng::Time::frameCount});
}

void Inventory::LeaveEquippedItem(bool immediately, int area) {
    if (immediately) ApplyLeave(area);
    else pending_.push_back({Kind::Leave, {}, area, eng::Time::frameCount});
}

void Inventory::Update() {
    if (pending_.empty()) return;
    // Requests made this frame wait for the next one; those from earlier frames go, in order.
    std::vector<Request> due;
    // The queue is split and replaced before anything is applied, so a listener that queues
    // another request during the loop adds to the new list, not the one being walked. A request
    // from frame 10 runs in frame 11.
    std::vector<Request> later;
    for (Request& r : pending_) (r.frame < eng::Time::frameCount ? due : later).push_back(r);
    pending_ = std::move(later);
    for (const Request& r : due) {
        if (r.kind == Kind::Add) ApplyAdd(r.item);
        else ApplyLeave(r.area);
    }
}

void Inventory::ApplyAdd(const ItemReference& item) {
    // The first add creates the entry at 0, then raises it.
    amounts_[item.number] += item.amount;
    if (item.autoEquip) Equip(item.number);
}

void Inventory::ApplyLeave(int area) {
    auto it = equipped_.find(area);
    if (it == equipped_.end()) return;
    const int number = it->second;
    // Erased before the event, so a listener of onUnequip already finds the area empty. The object
    // is only hidden; the next Equip shows the same one again, with whatever state it had.
    equipped_.erase(it);
    if (auto shown = shown_.find(number); shown != shown_.end() && shown->second) shown->second->SetActive(false);
    onUnequip.Invoke(number);
}

void Inventory::RemoveItem(int number, int amount) {
    auto it = amounts_.find(number);
    if (it == amounts_.end()) return;
    it->second -= amount;
    if (it->second > 0) return;
    amounts_.erase(it);
    for (auto& [area, held] : equipped_)
        if (held == number) {
            // ApplyLeave erases from the map being walked, so the loop must stop here. One match
            // is enough because Equip keeps a number in one area at a time.
            ApplyLeave(area);
            break;
        }
}

eng::GameObject* Inventory::InstanceFor(const InventoryItem& item) {
    // An item without a prefab can still be equipped; it just shows nothing and has no weapon.
    if (!item.prefab) return nullptr;
    eng::Ref<eng::GameObject>& ref = shown_[item.number];
    if (!ref) {
        eng::GameObject& go = eng::Instantiate(item.prefab);
        go.transform().SetParent(equipPoint ? equipPoint.get() : &transform(), false);
        ref = &go;
    }
    return ref.get();
}

bool Inventory::Equip(int number) {
    const InventoryItem* item = FindItem(number);
    if (!item || amountOf(number) < 1) {
        eng::Log::Warn("Inventory on '{}': cannot equip item {}: it holds none", gameObject().name, number);
        return false;
    }
    // Already held there: this succeeds without raising either event.
    if (equippedItem(item->equipArea) == number) return true;
    // The old item goes first, so onUnequip for it comes before onEquip for the new one.
    ApplyLeave(item->equipArea);
    // A number held in another area moves here.
    for (auto it = equipped_.begin(); it != equipped_.end(); ++it)
        if (it->second == number) {
            // The item stays in hand and only its area changes, so its object is not hidden and
            // onUnequip is not raised.
            equipped_.erase(it);
            break;
        }
    equipped_[item->equipArea] = number;
    if (eng::GameObject* go = InstanceFor(*item)) go->SetActive(true);
    onEquip.Invoke(number);
    return true;
}

int Inventory::amountOf(int number) const {
    auto it = amounts_.find(number);
    return it == amounts_.end() ? 0 : it->second;
}

int Inventory::equippedItem(int area) const {
    auto it = equipped_.find(area);
    return it == equipped_.end() ? -1 : it->second;
}

eng::GameObject* Inventory::equippedObject(int area) const {
    const int number = equippedItem(area);
    // Negative means an empty area, so item numbers must be 0 or above.
    if (number < 0) return nullptr;
    auto it = shown_.find(number);
    return it == shown_.end() ? nullptr : it->second.get();
}

IShooterWeapon* Inventory::equippedWeapon(int area) const {
    eng::GameObject* go = equippedObject(area);
    return go ? go->GetComponentInChildren<IShooterWeapon>() : nullptr;
}

bool Inventory::FireEquipped(int area) {
    IShooterWeapon* w = equippedWeapon(area);
    return w && w->Fire();
}

}  // namespace character
