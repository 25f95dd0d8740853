// Droid health: who can be hurt and by what, regeneration a second at a time once three seconds
// have passed without a hit, parts that pass their hits on (but not a blast's), the robot's
// powers and rounds reaching a droid through its damage receiver, and the wreck it leaves.
#include "DroidRig.h"
#include "engine/core/Time.h"
#include "game/enemies/droids/ComponentHealth.h"
#include "game/enemies/droids/DroidDestroyer.h"
#include "game/enemies/droids/DroidHealth.h"
#include "game/enemies/droids/DroidHitRelay.h"

namespace game::test {
namespace {

// Damage enters a droid by three routes here: straight into DroidHealth, through a ComponentHealth
// part, and through DroidHitRelay by message or direct call. The tests that use MakeDroid share
// one order: build the droid, add its health, tick, then PowerUp, because hits taken before that
// are dropped. Expected values are running totals, so each hit depends on the ones before it. The
// last test poses a wreck by hand on plain objects and needs no health at all.
class DroidHealthTest : public DroidTest {
protected:
    // Health starts at its maximum, so a drop in health is exactly the damage that got through,
    // and a full recovery ends on the same number.
    DroidHealth& AddHealth(Droid& d, float hp = 100.0f) {
        auto& h = d.root->AddComponent<DroidHealth>();
        h.maxHealth = h.health = hp;
        return h;
    }
    static DamageInfo Hit(float amount, DamageType type = DamageType::Bullet) { return DamageInfo(type, amount); }
};

TEST_F(DroidHealthTest, APoweredDownDroidCannotBeHurtAndAShotOneTurnsToFight) {
    Droid d = MakeDroid({0, 0, 0});
    DroidHealth& health = AddHealth(d);
    Tick();
    health.OnDamage(Hit(30));
    EXPECT_FLOAT_EQ(health.health, 100.0f) << "awake but powered down";
    PowerUp(d);
    d.ai->OnLostTrack();
    // The droid must really be on its way home before the hit; otherwise the later check for
    // attacking could pass without the hit having changed anything.
    ASSERT_TRUE(d.ai->IsReturning());
    health.OnDamage(Hit(30));
    EXPECT_FLOAT_EQ(health.health, 70.0f);
    EXPECT_TRUE(d.ai->IsAttacking()) << "shot on its way home, it turns to fight";

    struct Case {
        const char* what;
        void (*set)(DroidHealth&);
        float amount;
    };
    // Each row is a hit that must be dropped, so health stays at the 70 left by the earlier shot
    // through all four rows, whatever their order.
    const Case dropped[] = {
        {"invincible", [](DroidHealth& h) { h.invincible = true; }, 10},
        {"the player's own", [](DroidHealth& h) { h.isPlayer = true; }, 10},
        {"a zero hit", [](DroidHealth&) {}, 0},
        {"a negative hit", [](DroidHealth&) {}, -5},
    };
    for (const Case& c : dropped) {
        // Both flags are cleared first; an invincible flag left over from the first row would make
        // the later rows pass for the wrong reason.
        health.invincible = health.isPlayer = false;
        c.set(health);
        health.OnDamage(Hit(c.amount));
        EXPECT_FLOAT_EQ(health.health, 70.0f) << c.what;
    }
}

TEST_F(DroidHealthTest, RegenerationWaitsThreeSecondsAfterTheLastHitAndAddsOncePerSecond) {
    Droid d = MakeDroid({0, 0, 0});
    DroidHealth& health = AddHealth(d);
    health.regenerateSpeed = 5.0f;
    Tick();
    PowerUp(d);
    EXPECT_FALSE(health.enabled()) << "disabled except while regenerating";
    health.OnDamage(Hit(20));
    EXPECT_TRUE(health.enabled());
    RunFor(1.5);
    health.OnDamage(Hit(10));  // a second hit inside three seconds starts the wait again
    // The second hit lands at 1.5 s, so this check falls at 4.4 s. A wait counted from the first
    // hit would have ended at 3 s and health would already be above 70.
    RunFor(2.9);
    EXPECT_FLOAT_EQ(health.health, 70.0f) << "2.9 s after the last hit";
    RunFor(1.2);
    // The value is read rather than assumed, because the test fixes only that regeneration has
    // begun, not how many steps have fallen by now. The next two seconds must then hold two steps
    // of 5.
    const float first = health.health;
    EXPECT_GT(first, 70.0f);
    RunFor(2.0);
    EXPECT_NEAR(health.health - first, 10.0f, 0.01f) << "5 a second, once per second";
    // Fewer than 20 points are missing here, while ten seconds at 5 a second would add 50, so the
    // run is long enough to show the clamp.
    RunFor(10.0);
    EXPECT_FLOAT_EQ(health.health, 100.0f) << "clamped to maxHealth";
    EXPECT_FALSE(health.enabled()) << "full again: regeneration ends";
}

TEST_F(DroidHealthTest, PartsPassEveryHitButABlastOnToTheBodyAndBreakAlone) {
    Droid d = MakeDroid({0, 0, 0});
    // The part hangs under the root before the health is added and before the first Tick, so it is
    // in place when the body finds out that it is made of parts.
    eng::GameObject& gun = eng::GameObject::Create("Gun", d.root->transform());
    auto& part = gun.AddComponent<ComponentHealth>();
    // The part's hits run 40 - 15 = 25, 25 - 15 = 10, then 30 against the last 10, which breaks
    // it. The body follows only the first of these down, from 100 to 85, as the second is a blast.
    part.health = 40.0f;
    DroidHealth& health = AddHealth(d);
    Tick();
    PowerUp(d);
    EXPECT_TRUE(health.componentBased);
    health.OnDamage(Hit(25));
    EXPECT_FLOAT_EQ(health.health, 100.0f) << "a part-based body takes its hits through its parts";
    part.OnDamage(Hit(15, DamageType::Laser));
    EXPECT_FLOAT_EQ(part.health, 25.0f);
    EXPECT_FLOAT_EQ(health.health, 85.0f) << "the body loses what the part lost";
    part.OnDamage(Hit(15, DamageType::Explosion));
    EXPECT_FLOAT_EQ(part.health, 10.0f);
    EXPECT_FLOAT_EQ(health.health, 85.0f) << "a blast is not passed on";
    part.OnDamage(Hit(30, DamageType::Melee));
    EXPECT_TRUE(part.Dead());
    EXPECT_FALSE(part.enabled());
    // Reviving a part fills it to 100, not to the 40 it was given above.
    part.SetDead(false);
    EXPECT_FLOAT_EQ(part.health, 100.0f);
}

TEST_F(DroidHealthTest, PowersAndRoundsReachTheDroidThroughItsReceiverAndItsDeathLeavesAWreck) {
    Droid d = MakeDroid({0, 0, 0});
    // 600 points outlast the three routes tried first: 600 - 40 = 560, - 100 = 460, - 50 = 410.
    // The later hit of 500 is then more than what is left.
    DroidHealth& health = AddHealth(d, 600.0f);
    auto& relay = d.root->AddComponent<DroidHitRelay>();
    eng::GameObject& shooter = eng::GameObject::Create("Shooter");
    shooter.transform().SetPosition({0, 0, -10});
    bool wreckBuilt = false;
    // The builder writes through a reference to wreckBuilt, so that local has to stay alive until
    // the droid has died. The name given to the object is what Find looks for at the end.
    health.debris = {"Wreck", [&wreckBuilt]() -> eng::GameObject& {
                         wreckBuilt = true;
                         eng::GameObject& w = eng::GameObject::Create("Wreck");
                         w.AddComponent<DroidDestroyer>().deactivateOnly = true;
                         return w;
                     }};
    Tick();
    PowerUp(d);
    d.root->SendMessage("ApplyDamage", DamagePack{40, shooter});
    EXPECT_FLOAT_EQ(health.health, 560.0f) << "a weapon's round";
    relay.ApplyDamage(100);
    EXPECT_FLOAT_EQ(health.health, 460.0f) << "a power's whole-number hit";
    // A force of length 75 costs 50 points, so the length is not taken as the damage itself.
    d.root->SendMessage("ApplyForce", eng::Vec3{0, 0, 75});
    EXPECT_FLOAT_EQ(health.health, 410.0f) << "a kick";
    EXPECT_EQ(relay.HP, 100) << "the receiver keeps no hit points of its own";

    // A Ref turns false once its object is destroyed, whereas d.root and health would dangle. That
    // is why Dead() is read before the Tick and only the Ref after it.
    eng::Ref<eng::GameObject> droid = *d.root;
    relay.ApplyDamage(500);
    EXPECT_TRUE(health.Dead());
    EXPECT_TRUE(wreckBuilt);
    Tick();
    EXPECT_FALSE(droid) << "the droid is gone, its wreck in its place";
    eng::GameObject* wreck = eng::GameObject::Find("Wreck");
    // An assertion, since the next line dereferences the pointer.
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->transform().position(), eng::Vector3::zero);
}

TEST_F(DroidHealthTest, TheWreckTakesThePoseOfEachPartByNameAndVanishesWhenThePlayerLeaves) {
    eng::GameObject& droid = eng::GameObject::Create("Droid");
    eng::GameObject& head = eng::GameObject::Create("Head", droid.transform());
    head.transform().SetPosition({1, 2, 3});
    head.transform().SetEulerAngles({0, 90, 0});
    eng::GameObject& wreck = eng::GameObject::Create("Wreck");
    eng::GameObject& wreckHead = eng::GameObject::Create("Head", wreck.transform());
    eng::GameObject& loose = eng::GameObject::Create("Bolt", wreck.transform());
    loose.SetActive(false);
    loose.transform().SetPosition({9, 9, 9});
    // Parts are matched by name under the two roots: "Head" takes the pose of the droid's "Head",
    // while "Bolt" has no namesake and keeps 9, 9, 9.
    DroidDestroyer::AlignToTransform(droid.transform(), wreck.transform());
    EXPECT_NEAR(glm::distance(wreckHead.transform().position(), eng::Vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(eng::Angle(wreckHead.transform().rotation(), head.transform().rotation()), 0.0f, 0.1f);
    EXPECT_EQ(loose.transform().position(), eng::Vec3(9, 9, 9)) << "no part of that name: left alone";

    // The wreck notices the player through a trigger sphere of radius 5: a player 2 m away is
    // inside it, one 30 m away is outside.
    auto& zone = wreck.AddComponent<eng::SphereCollider>();
    zone.SetTrigger(true);
    zone.SetRadius(5.0f);
    wreck.AddComponent<eng::Rigidbody>().SetKinematic(true);
    auto& burner = wreck.AddComponent<DroidDestroyer>();
    // Giving the wreck its target switches the droid off and leaves the wreck on, so the two are
    // not seen together.
    burner.SetTarget(droid.transform());
    EXPECT_FALSE(droid.activeSelf());
    EXPECT_TRUE(wreck.activeSelf());
    eng::GameObject& player = MakeTarget({0, 0, 2});
    eng::Ref<eng::GameObject> kept = wreck;
    // These frames let physics register the player inside the zone; without an entry first there
    // would be no exit to react to.
    Tick(3);
    EXPECT_TRUE(kept);
    player.transform().SetPosition({0, 0, 30});
    Tick(3);
    EXPECT_FALSE(kept) << "left by the player, the wreck goes at once, burning or not";
}

}  // namespace
}  // namespace game::test
