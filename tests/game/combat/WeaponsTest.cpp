// The robot's weapon choice: the selector's order (forward through five, back from the first to
// the sixth), the half-second equip, the test-weapon switch; the inventory fires the package gun
// in hand; and the laser's hit rule: only an enemy car burns, one point and one effect a frame.
#include "PowersFixture.h"

#include "game/combat/EquipWeapon.h"
#include "game/combat/InventoryGun.h"
#include "game/combat/LaserScript.h"
#include "game/GameModes.h"
#include "game/combat/WeaponSelectorTPS.h"
#include "game/menu/MenuSelection.h"
#include "packages/character/Inventory.h"
#include "packages/weapons/WeaponController.h"

#include <vector>

namespace game::test {
namespace {

/// Stands in for an enemy car: it answers the laser's health handler and counts the burn.
class BurnCounter : public eng::Behaviour {
public:
    float taken = 0;
    int calls = 0;
    void EnemyCarHealthHandler(float amount) {
        taken += amount;
        ++calls;
    }
    const eng::OpTable& Ops() const override {
        // The handler is reached by its name, so the string has to match the message the laser
        // sends. One static table serves every instance, because it holds a member pointer and not
        // an object.
        static const eng::OpTable table{eng::Op<float>("EnemyCarHealthHandler", &BurnCounter::EnemyCarHealthHandler)};
        return table;
    }
};

// The number is captured by value, since the prefab's function runs after this call has returned.
// Each gun made has its own controller with one default weapon.
eng::Prefab Gun(int number) {
    return {"Gun" + std::to_string(number), [number]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("Gun" + std::to_string(number));
                auto& controller = go.AddComponent<weapons::WeaponController>();
                controller.weapons.push_back(weapons::Weapon{});
                go.AddComponent<InventoryGun>();
                return go;
            }};
}

class WeaponsTest : public PowersTest {
protected:
    // The base set-up has to run first, because the robot is taken from mm straight after it. The
    // inventory is stocked before EquipWeapon joins it on the robot.
    void SetUp() override {
        PowersTest::SetUp();
        eng::GameObject& robot = *mm->Robot;
        inventory = &robot.AddComponent<character::Inventory>();
        for (int n : kNumbers) inventory->itemList.push_back({n, "Gun", Gun(n)});
        equip = &robot.AddComponent<EquipWeapon>();
    }
    // Called by each test that needs it and not from SetUp, so a test can set the test-weapon
    // switch first. The ids and the equipWeapon link must be in place before the first Tick, which
    // chooses the first weapon.
    WeaponSelectorTPS& Selector() {
        auto& selector = mm->Robot->AddComponent<WeaponSelectorTPS>();
        selector.weaponID.assign(std::begin(kNumbers), std::end(kNumbers));
        selector.equipWeapon = *equip;
        return selector;
    }
    // Item ids are the list index plus ten, so a mix-up of the two shows at once: index 5 must put
    // item 15 in hand, not item 5.
    static constexpr int kNumbers[] = {10, 11, 12, 13, 14, 15};
    character::Inventory* inventory = nullptr;
    EquipWeapon* equip = nullptr;
};

TEST_F(WeaponsTest, NextRunsThroughFiveAndWrapsPreviousFromTheFirstReachesTheSixth) {
    WeaponSelectorTPS& selector = Selector();
    Tick();  // the scene start: the first weapon is chosen ...
    EXPECT_EQ(selector.currentWeapon, 0);
    EXPECT_EQ(inventory->equippedItem(), -1) << "... and in hand only half a second later";
    // The two runs bracket the half second: after 0.45 s the hands are still empty, after 0.55 s
    // item 10 is there.
    RunFor(0.45);
    EXPECT_EQ(inventory->equippedItem(), -1);
    RunFor(0.1);
    EXPECT_EQ(inventory->equippedItem(), 10);

    struct Step {
        bool next;
        int index, item;
    };
    // The steps carry on from index 0 and from each other. Next from 4 goes to 0 and skips 5, so
    // the sixth weapon is reached just by going back from 0; from 5, next gives 0 and previous
    // gives 4.
    const Step steps[] = {
        {false, 5, 15}, {true, 0, 10}, {true, 1, 11}, {true, 2, 12}, {true, 3, 13},
        {true, 4, 14},  {true, 0, 10}, {false, 5, 15}, {false, 4, 14},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.next ? "next" : "previous") + " to " + std::to_string(s.index));
        s.next ? selector.NextWeapon() : selector.PreviousWeapon();
        EXPECT_EQ(selector.currentWeapon, s.index);
        // Two frames are far less than the equip delay, so an empty hand here shows the old weapon
        // going, not the new one being late.
        Tick(2);
        EXPECT_EQ(inventory->equippedItem(), -1) << "the change puts the old weapon away at once";
        // Longer than the delay, so each step ends with its weapon in hand and no equip is left
        // pending for the next one.
        RunFor(0.6);
        EXPECT_EQ(inventory->equippedItem(), s.item);
    }
}

TEST_F(WeaponsTest, AShortListEquipsNothingOnTheWrapToTheSixth) {
    WeaponSelectorTPS& selector = Selector();
    // Five ids leave indexes 0 to 4 usable. Going back from 0 still moves currentWeapon to 5,
    // where there is no id: the old weapon is put away, nothing replaces it and an error is
    // logged.
    selector.weaponID.resize(5);
    Tick();
    RunFor(0.6);
    ASSERT_EQ(inventory->equippedItem(), 10);
    selector.PreviousWeapon();
    RunFor(0.6);
    EXPECT_EQ(selector.currentWeapon, 5);
    EXPECT_EQ(inventory->equippedItem(), -1);
    EXPECT_TRUE(eng::Log::CapturedContains("weaponID has no element 5", eng::LogLevel::Error));
}

TEST_F(WeaponsTest, TheTestWeaponReplacesEveryRequestAndIsEquippedAtStart) {
    // Set before the selector's first frame, so that the equip at the start already goes through
    // the switch.
    equip->useTestWeapon = true;
    equip->testWeaponNum = 13;
    WeaponSelectorTPS& selector = Selector();
    Tick();
    RunFor(0.6);
    EXPECT_EQ(inventory->equippedItem(), 13);
    // Without the switch this would bring item 11, as would the direct Equip(11) below; both end
    // with 13.
    selector.NextWeapon();
    RunFor(0.6);
    EXPECT_EQ(inventory->equippedItem(), 13);
    equip->Equip(11);
    Tick(2);
    EXPECT_EQ(inventory->equippedItem(), 13);
}

TEST_F(WeaponsTest, FireShootsTheGunInHandAndUnequipLeavesTheHandsEmpty) {
    // A direct Equip skips the selector and its half-second wait, so two frames are enough.
    equip->Equip(12);
    Tick(2);
    ASSERT_EQ(inventory->equippedItem(), 12);
    auto* gun = inventory->equippedObject()->GetComponent<weapons::WeaponController>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(inventory->FireEquipped());
    EXPECT_EQ(gun->shotsFired(), 1);
    equip->UnEquipWeapon();
    Tick(2);
    EXPECT_EQ(inventory->equippedItem(), -1);
    EXPECT_FALSE(inventory->FireEquipped());
}

TEST_F(WeaponsTest, WinningAJetsWarLevelTakesTheWeaponOffAndOtherModesLeaveIt) {
    for (int mode : {GameModes::LevelBased, GameModes::JetsWar}) {
        SCOPED_TRACE(mode);
        equip->Equip(11);
        Tick(2);
        ASSERT_EQ(inventory->equippedItem(), 11);
        MainMenuManager::modeIndex = mode;
        // Both passes share one manager, so the flag is cleared to let the second pass complete a
        // level again.
        mm->isCompleted = false;
        mm->LevelCompletedCustom();
        eng::Time::timeScale = 1.0f;  // the result screen stops time; the put-away happens next frame
        Tick(2);
        EXPECT_EQ(inventory->equippedItem(), mode == GameModes::JetsWar ? -1 : 11);
    }
}

TEST_F(WeaponsTest, TheLaserBurnsOnlyAnEnemyCarOnePointAndOneEffectPerFrame) {
    eng::GameObject& robot = *mm->Robot;
    auto& laser = robot.AddComponent<LaserScript>();
    laser.laser = MakeObject("Beam", &robot.transform(), false);
    laser.effect = Marker("Burn");
    const eng::Vec3 ahead = robot.transform().position() + eng::Vec3{0, LaserScript::kHeight, 0} + robot.transform().forward() * 30.0f;
    eng::GameObject& car = Target("EnemyCar", "Untagged", ahead, false);
    car.GetComponent<eng::SphereCollider>()->SetRadius(2.0f);
    auto& burn = car.AddComponent<BurnCounter>();
    // The wall stands 20 m to the side of the car. With a radius of 2 m each, 16 m of free space
    // lies between them, so a beam aimed at one cannot touch the other.
    eng::GameObject& wall = Target("Wall", "Untagged", ahead + robot.transform().right() * 20.0f, false);
    wall.GetComponent<eng::SphereCollider>()->SetRadius(2.0f);
    Tick();

    Tick(5);
    EXPECT_EQ(burn.calls, 0) << "no hits before fire";
    laser.fire();
    EXPECT_TRUE(laser.laser->activeSelf());
    Tick(10);
    EXPECT_EQ(burn.calls, 10);
    EXPECT_FLOAT_EQ(burn.taken, 10.0f);
    int effects = 0;
    for (int i = 0; i < car.transform().childCount(); ++i)
        if (car.transform().GetChild(i)->gameObject().name == "Burn") ++effects;
    EXPECT_EQ(effects, 10) << "one burn a frame, each under the car";
    RunFor(1.2);
    // At a sixtieth of a second a frame, 1.2 s adds 72 burns to the first ten. Without removal
    // there would be 82, so a count below 80 shows that the old ones go.
    EXPECT_LT(CountNamed("Burn"), 80) << "each burn goes after a second";

    // Aimed at something that is not an enemy car, the beam does nothing.
    laser.NoFire();
    EXPECT_FALSE(laser.laser->activeSelf());
    // The wall's centre is kHeight above the robot's own position. Taking that height off keeps
    // the robot level, so a beam starting kHeight up runs straight into the centre.
    robot.transform().LookAt(wall.transform().position() - eng::Vec3{0, LaserScript::kHeight, 0});
    // The laser went on burning the car through the 1.2 s run, so the count is taken afresh here.
    const int before = burn.calls;
    laser.fire();
    Tick(10);
    EXPECT_EQ(burn.calls, before);
    EXPECT_EQ(wall.transform().childCount(), 0);
}

}  // namespace
}  // namespace game::test
