// The damage receiver: who gets told about a death, how often, and what stays of the object.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "packages/character/Health.h"

namespace game::test {
namespace {

using eng::ProgressionStatus;

// Each test loads a level and drives receivers through direct calls or SendMessage, then reads the
// result from the counters, health value and failure flag of the one MainManager that `mm` points
// to. The base SetUp has to run before LoadLevel, and `mm` stays valid for the whole test.
class DamageManagerTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        mm = &LoadLevel(0, 11);
    }
    // The flags are set after the component joins an active object, so whatever it does on being
    // enabled still sees the defaults. That is enough for roles read at death; the player health
    // test needs its flag earlier and builds its body inactive instead.
    DamageManager& Receiver(const char* name, void (*flags)(DamageManager&)) {
        eng::GameObject& go = eng::GameObject::Create(name);
        auto& d = go.AddComponent<DamageManager>();
        flags(d);
        return d;
    }
    MainManager* mm = nullptr;
};

// Two rows set two flags to pin the precedence: enemy beats traffic car, so 500 points rather than
// 200 or 700, and player beats jet, so the level fails and no jet is counted.
TEST_F(DamageManagerTest, TheFirstRoleFlagDecidesTheReportAndADeathIsReportedOnce) {
    struct Case {
        const char* what;
        void (*flags)(DamageManager&);
        int points, jets;
        bool fails, removed;
    };
    const Case cases[] = {
        {"enemy and traffic car", [](DamageManager& d) { d.isEnemy = d.isTrafficCar = true; }, 500, 0, false, true},
        {"mummy", [](DamageManager& d) { d.isMummyEnemy = true; }, 50, 0, false, true},
        {"traffic car", [](DamageManager& d) { d.isTrafficCar = true; }, 200, 0, false, true},
        {"jet", [](DamageManager& d) { d.isJet = true; }, 0, 1, false, true},
        {"player body and jet", [](DamageManager& d) { d.isPlayer = d.isJet = true; }, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        // All rows share one manager, so its counters are cleared first; otherwise the 500 of the
        // first row would turn the mummy's 50 into 550.
        mm->pointsScored = 0;
        mm->jetsDestroyed = 0;
        mm->isFailed = false;
        DamageManager& d = Receiver(c.what, c.flags);
        // The Ref turns false once the object is destroyed, which lets the removal be checked
        // without touching `d` afterwards.
        eng::Ref<eng::GameObject> body = d.gameObject();
        d.Dead();
        d.Dead();  // a second death of the same object reports nothing
        EXPECT_EQ(mm->pointsScored, c.points) << c.what;
        EXPECT_EQ(mm->jetsDestroyed, c.jets) << c.what;
        EXPECT_EQ(mm->isFailed, c.fails) << c.what;
        RunFor(0.6);
        EXPECT_EQ(!body, c.removed) << c.what;
        // A player body outlives its own death, so the row that keeps it has to remove it by hand.
        if (body) eng::DestroyImmediate(*body);
    }
}

// HP starts at 100, so the first hit leaves 100 - 500 = -400. Had the later hits counted, HP would
// be -950. The third message uses the DamagePack overload, so both kinds of damage must respect
// the death.
TEST_F(DamageManagerTest, ALethalHitKillsOnceEvenWhenASecondArrivesInTheSameFrame) {
    DamageManager& enemy = Receiver("EnemyRobot", [](DamageManager& d) { d.isEnemy = true; });
    eng::Ref<eng::GameObject> body = enemy.gameObject();
    body->SendMessage("ApplyDamage", 500);
    body->SendMessage("ApplyDamage", 500);
    body->SendMessage("ApplyDamage", DamagePack{50, {}});
    EXPECT_EQ(mm->pointsScored, 500);
    EXPECT_EQ(enemy.HP, -400) << "damage after death is dropped";
    // Destruction waits for the frame to pass, which is why `enemy.HP` can still be read just
    // above.
    Tick();
    EXPECT_FALSE(body);
}

// HP only drops from 100 to 99, so the death comes from the jet role and not from reaching zero.
TEST_F(DamageManagerTest, AJetDiesOnItsFirstWholeNumberHitOfAnySize) {
    DamageManager& jet = Receiver("Jet", [](DamageManager& d) { d.isJet = true; });
    eng::Ref<eng::GameObject> body = jet.gameObject();
    jet.ApplyDamage(1);
    EXPECT_EQ(jet.HP, 99);
    EXPECT_EQ(mm->jetsDestroyed, 1);
    jet.ApplyDamage(1);
    EXPECT_EQ(mm->jetsDestroyed, 1);
    Tick();
    EXPECT_FALSE(body);
}

TEST_F(DamageManagerTest, APlayerBodyFollowsThePlayersHealthAndFailsTheLevelOnceAtZero) {
    mm->MaxHealthVal = 25;
    eng::GameObject& robot = eng::GameObject::Create("PlayerRobot");
    auto& health = robot.AddComponent<character::Health>();
    // The maximum lies above every value used below, including the 800 after healing.
    health.maxHealth = 1000;
    eng::GameObject& fire = eng::GameObject::Create("Fire");
    fire.SetActive(false);
    // The robot is switched off while the receiver is added, so `isPlayer` and `fire` are already
    // set when enabling runs.
    robot.SetActive(false);
    auto& body = robot.AddComponent<DamageManager>();
    body.isPlayer = true;
    body.fire = fire;
    robot.SetActive(true);  // enabling copies the player's health in
    EXPECT_EQ(body.HP, 25);
    EXPECT_FLOAT_EQ(health.currentHealth(), 25);
    EXPECT_FLOAT_EQ(mm->HealthSlider->value(), 25);

    robot.SendMessage("ApplyDamage", DamagePack{10, {}});
    EXPECT_EQ(mm->MaxHealthVal, 15);
    EXPECT_EQ(body.HP, 15);
    EXPECT_FLOAT_EQ(health.currentHealth(), 15);
    EXPECT_FLOAT_EQ(mm->HealthSlider->value(), 15);

    body.ApplyDamage(100);
    EXPECT_EQ(body.HP, 15) << "whole-number hits never lower the player's health";
    EXPECT_FALSE(mm->isFailed);

    // The first pack takes 15 to 0 and fails the level; the second goes on to -5. Unlike an enemy,
    // a player body keeps losing health after death, yet the failure must still be reported once.
    body.ApplyDamage(DamagePack{15, {}});
    body.ApplyDamage(DamagePack{5, {}});  // HP is 0, which still takes damage
    EXPECT_EQ(mm->MaxHealthVal, -5);
    EXPECT_TRUE(fire.activeSelf());
    RunFor(3.2);
    EXPECT_TRUE(Shown(mm->failedPanel));
    EXPECT_EQ(Events(ProgressionStatus::Fail), std::vector<std::string>{"Level 11 Failed"}) << "one failure";
    EXPECT_TRUE(robot.activeSelf()) << "the body stays";

    // Starting from -5 the result is 800, not 795, so the negative remainder is not carried into
    // the healed value.
    body.Healing(800);
    EXPECT_EQ(mm->MaxHealthVal, 800);
    EXPECT_EQ(body.HP, 800);
    EXPECT_FLOAT_EQ(health.currentHealth(), 800);
}

// The push acts as an impulse: speed times mass is 30, so mass 1 flies at 30 units per second and
// mass 6 at 5. The body starts kinematic, a state in which it would ignore the push, so ApplyForce
// has to clear that first.
TEST_F(DamageManagerTest, AThrownEnemyFliesWithThirtyTimesTheDirectionAndDiesTwoSecondsLater) {
    for (float mass : {1.0f, 6.0f}) {
        mm->pointsScored = 0;
        eng::GameObject& go = eng::GameObject::Create("Thrown");
        go.tag = "Enemy";
        go.AddComponent<eng::SphereCollider>();
        auto& rb = go.AddComponent<eng::Rigidbody>();
        rb.SetMass(mass);
        rb.SetKinematic(true);
        rb.SetUseGravity(false);
        auto& d = go.AddComponent<DamageManager>();
        d.isEnemy = true;
        eng::Ref<eng::GameObject> body = go;
        go.SendMessage("ApplyForce", eng::Vec3{0, 0, 1});
        EXPECT_FALSE(rb.isKinematic());
        EXPECT_NEAR(rb.velocity().z * mass, 30.0f, 0.5f) << "mass " << mass;
        // The checks at 1.9 and 2.1 seconds bracket the two-second delay from both sides.
        RunFor(1.9);
        EXPECT_EQ(mm->pointsScored, 0) << "still flying";
        RunFor(0.2);
        EXPECT_EQ(mm->pointsScored, 500) << "mass " << mass;
        EXPECT_FALSE(body);
    }
}

// The receiver sits on a child, yet death switches off the root. Reactivating the root restores HP
// to 100 and rearms the death report, so the second 120-point hit pays again.
TEST_F(DamageManagerTest, AHighwayCarPaysItsBonusOnEveryDeathAndComesBackAtFullStrength) {
    int bonuses = 0;
    DamageManager::highwayTrafficBonus = [&] { ++bonuses; };
    eng::GameObject& root = eng::GameObject::Create("HighwayCar");
    eng::GameObject& shell = eng::GameObject::Create("Shell", root.transform());
    auto& d = shell.AddComponent<DamageManager>();
    d.isHighwayTraffic = true;
    for (int life = 1; life <= 2; ++life) {
        d.ApplyDamage(120);
        EXPECT_FALSE(root.activeSelf()) << "the highway game reuses the car";
        EXPECT_EQ(bonuses, life);
        root.SetActive(true);
        EXPECT_EQ(d.HP, 100);
    }
    // The callback is static and captures the local `bonuses` by reference, so it must be cleared
    // before this test returns.
    DamageManager::highwayTrafficBonus = nullptr;
}

// Two crushes and a direct death still pay 200, not 400 or 600, so both ways of dying share the
// once-only rule.
TEST_F(DamageManagerTest, TheSuperJumpCrushesACarOnce) {
    DamageManager& car = Receiver("TrafficCar", [](DamageManager& d) { d.isTrafficCar = true; });
    eng::GameObject& wreck = eng::GameObject::Create("Wreck");
    wreck.SetActive(false);
    car.destroyedCar = wreck;
    eng::Ref<eng::GameObject> body = car.gameObject();
    car.DestroyCarUsingSuperJump();
    car.DestroyCarUsingSuperJump();
    car.Dead();
    EXPECT_EQ(mm->pointsScored, 200);
    EXPECT_TRUE(wreck.activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(body);
}

}  // namespace
}  // namespace game::test
