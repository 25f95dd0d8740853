/*
 * Checks how an inventory turns requests into objects in the hand. An item entry pairs a number
 * with a prefab, and adding or leaving an item waits for the next frame unless the add is made
 * immediate. The tests put an Inventory on a bare Hero or a full character, make requests, tick
 * the scene and read back amounts, the equipped number and the held object. The last test follows
 * the chain to its end, from the fire button through the equipped gun to a target's health.
 */
#include "CharacterTestScene.h"

#include "engine/core/Prefab.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/Health.h"
#include "packages/character/Inventory.h"
#include "packages/character/RayShooter.h"

namespace character::test {
namespace {

eng::Prefab GunPrefab(const std::string& name) {
    // The lambda captures name by value because the prefab keeps it after this function returns,
    // when the reference may no longer be valid.
    return {name, [name]() -> eng::GameObject& {
                eng::GameObject& gun = eng::GameObject::Create(name);
                gun.AddComponent<RayShooter>();
                return gun;
            }};
}

class InventoryTest : public CharacterTest {
protected:
    Inventory& MakeInventory() {
        eng::GameObject& go = eng::GameObject::Create("Hero");
        Inventory& inv = go.AddComponent<Inventory>();
        inv.itemList = {{1, "Pistol", GunPrefab("Pistol")}, {2, "Rifle", GunPrefab("Rifle")}};
        return inv;
    }
};

TEST_F(InventoryTest, RequestsNotImmediateApplyNextFrameInTheOrderMade) {
    struct Case {
        const char* order;
        int equippedAfter;
    };
    // Leave then add ends holding the new item; add then leave ends with empty hands.
    for (Case c : {Case{"leave,add", 2}, Case{"add,leave", -1}}) {
        Inventory& inv = MakeInventory();
        // The braces hold item number, amount and auto-equip. The second argument skips the queue,
        // so the pistol is in hand with no tick.
        inv.AddItem({1, 1, true}, true);
        ASSERT_EQ(inv.equippedItem(0), 1);
        if (std::string(c.order) == "leave,add") {
            inv.LeaveEquippedItem();
            inv.AddItem({2, 1, true});
        } else {
            inv.AddItem({2, 1, true});
            inv.LeaveEquippedItem();
        }
        EXPECT_EQ(inv.equippedItem(0), 1) << c.order << ": nothing changes in the frame of the request";
        EXPECT_EQ(inv.amountOf(2), 0) << c.order;
        Tick();
        EXPECT_EQ(inv.equippedItem(0), c.equippedAfter) << c.order;
        EXPECT_EQ(inv.amountOf(2), 1) << c.order;
        EXPECT_EQ(inv.pendingCount(), 0);
        eng::GameObject* held = inv.equippedObject(0);
        // An empty hand gives a null object and the number -1, so the name is read only when
        // something is held.
        EXPECT_EQ(held ? held->name : "", c.equippedAfter == 2 ? "Rifle" : "") << c.order;
        // The pistol is put away, not lost.
        EXPECT_EQ(inv.amountOf(1), 1);
        EXPECT_FALSE(eng::GameObject::Find("Pistol")) << c.order << ": the pistol is hidden";
        // Find searches by name, so this pass's Hero and weapons must be gone before the next pass
        // makes its own.
        eng::DestroyImmediate(inv.gameObject());
    }
}

TEST_F(InventoryTest, AddWithoutAutoEquipKeepsTheHandsAsTheyAre) {
    Inventory& inv = MakeInventory();
    inv.AddItem({1, 2, false}, true);
    EXPECT_EQ(inv.amountOf(1), 2);
    EXPECT_EQ(inv.equippedItem(0), -1);
    EXPECT_TRUE(inv.Equip(1));
    // With no equipPoint set, the weapon hangs from the inventory's own transform.
    EXPECT_EQ(inv.equippedObject(0)->transform().parent(), &inv.transform());
}

TEST_F(InventoryTest, UnknownItemsAndBadAmountsAreRefusedAndLoseNothing) {
    Inventory& inv = MakeInventory();
    inv.AddItem({1, 1, true}, true);
    // Item 7 is not in itemList and the rifle comes with amount 0. Both ask for auto-equip, so a
    // request wrongly accepted would take the pistol out of the hand.
    inv.AddItem({7, 1, true});
    inv.AddItem({2, 0, true});
    Tick(2);
    EXPECT_EQ(inv.equippedItem(0), 1);
    EXPECT_EQ(inv.amountOf(2), 0);
    // The rifle is a known item, but none is owned, so Equip refuses and the hand keeps what it
    // has.
    EXPECT_FALSE(inv.Equip(2));
    EXPECT_EQ(inv.equippedItem(0), 1);
    EXPECT_TRUE(eng::Log::CapturedContains("no item number 7", eng::LogLevel::Warning));
}

TEST_F(InventoryTest, FireButtonShootsTheEquippedWeaponAtATarget) {
    Floor();
    ThirdPersonController& hero = MakeCharacter({0, 0, 0});
    hero.gameObject().AddComponent<CharacterInput>();
    Inventory& inv = hero.gameObject().AddComponent<Inventory>();
    inv.itemList = {{1, "Pistol", GunPrefab("Pistol")}};
    eng::GameObject& mount = eng::GameObject::Create("Hand", hero.transform());
    // The hand has the same x and y as the target's centre, so the shot only has to cover z.
    mount.transform().SetLocalPosition({0.3f, 1.2f, 0.2f});
    inv.equipPoint = &mount.transform();
    eng::GameObject& target = StaticBox("Target", {0.3f, 1.2f, 10}, {2, 2, 1});
    Health& health = target.AddComponent<Health>();
    inv.AddItem({1, 1, true});
    Tick();
    IShooterWeapon* gun = inv.equippedWeapon(0);
    ASSERT_NE(gun, nullptr);
    const int full = gun->ammo();
    eng::Input::SetVirtualButton("Fire1", true);
    RunFor(0.5);
    eng::Input::SetVirtualButton("Fire1", false);
    const int shots = full - gun->ammo();
    EXPECT_GE(shots, 2);
    EXPECT_LE(shots, 3) << "the fire interval holds the rate down";
    // Each shot costs one round and 10 health, so two shots leave 80 and three leave 70.
    EXPECT_FLOAT_EQ(health.currentHealth(), 100 - 10.0f * shots) << "every shot reached the target, none the shooter";
    EXPECT_FLOAT_EQ(hero.currentHealth(), 100);
}

}  // namespace
}  // namespace character::test
