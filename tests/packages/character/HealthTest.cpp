/*
 * Exercises Health on bare objects: damage, healing, direct setting, death, revival, refused
 * amounts and regeneration. The checks read the points and count the events that each change
 * raises.
 */
#include "CharacterTestScene.h"

#include "packages/character/Health.h"

namespace character::test {
namespace {

TEST_F(CharacterTest, HealthFollowsHealsHitsAndDiesOnce) {
    eng::GameObject& go = eng::GameObject::Create("Target");
    Health& health = go.AddComponent<Health>();
    int deaths = 0, hits = 0;
    health.onDeath.AddListener([&] { ++deaths; });
    health.onDamaged.AddListener([&](const DamageRecord&) { ++hits; });

    struct Step {
        const char* what;
        float amount;
        float expectedHealth;
        int expectedDeaths;
    };
    // The rows build on each other, each starting from the health the last one left, so one cannot
    // be moved or removed without working out those after it.
    const Step steps[] = {
        {"damage", 30, 70, 0},
        {"heal", 20, 90, 0},
        {"heal", 50, 100, 0},     // capped at the maximum
        {"set", 20, 20, 0},       // the game writes its own figure
        {"heal", 80, 100, 0},     // +80 from a reward, capped
        {"message", 60, 40, 0},   // "ApplyDamage" by name
        {"damage", 100, 0, 1},    // below zero stops at zero and dies
        {"damage", 10, 0, 1},     // dead: no second death
        {"heal", 50, 0, 1},       // dead: no healing
    };
    for (const Step& s : steps) {
        const std::string what = s.what;
        DamageRecord record;
        record.value = s.amount;
        // The last branch sends the damage as a named message to the object. It must be received,
        // and must count as a hit like a direct Damage call.
        if (what == "damage") health.Damage(record);
        else if (what == "heal") health.Heal(s.amount);
        else if (what == "set") health.SetCurrentHealth(s.amount);
        else EXPECT_TRUE(go.SendMessage(kApplyDamageOp, record));
        EXPECT_FLOAT_EQ(health.currentHealth(), s.expectedHealth) << what << " " << s.amount;
        EXPECT_EQ(deaths, s.expectedDeaths) << what << " " << s.amount;
    }
    // The three are the 30, the 60 sent by message and the 100 that kills. Setting health to 20
    // lowers it but is no hit.
    EXPECT_EQ(hits, 3) << "hits on a dead object are not heard";
    // Healing could not bring it back above; Revive clears the dead state and restores full
    // points.
    health.Revive();
    EXPECT_FALSE(health.isDead());
    EXPECT_FLOAT_EQ(health.currentHealth(), health.maxHealth);
}

TEST_F(CharacterTest, HealthRefusesBadAmountsAndKeepsItsPoints) {
    Health& health = eng::GameObject::Create("Target").AddComponent<Health>();
    health.Heal(-5);
    DamageRecord bad;
    // NaN compares false with everything, so a plain range check can let it through, and one
    // subtraction would turn the points into NaN for good.
    bad.value = std::nanf("");
    health.Damage(bad);
    EXPECT_FLOAT_EQ(health.currentHealth(), 100);
    EXPECT_TRUE(eng::Log::CapturedContains("ignored", eng::LogLevel::Warning));
}

TEST_F(CharacterTest, HealthRegeneratesAfterTheDelay) {
    Health& health = eng::GameObject::Create("Target").AddComponent<Health>();
    health.regenerationRate = 10;
    health.regenerationDelay = 1;
    DamageRecord hit;
    hit.value = 50;
    health.Damage(hit);
    // 0.9 s is still inside the 1 s delay. At 2 s, one second of healing at 10 a second has lifted
    // 50 to about 60.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(health.currentHealth(), 50);
    RunFor(1.1);
    EXPECT_NEAR(health.currentHealth(), 60, 1.0f);
}

}  // namespace
}  // namespace character::test
