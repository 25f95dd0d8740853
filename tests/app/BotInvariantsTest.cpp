// The bot's watch on a stuck game: a run whose game time stands still, or whose full-screen ad
// never closes, must not be summed up as ok.
#include "app/BotInvariants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/AIContoller.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// Steps a test engine frame by frame and shows each frame to a checker, which must accept healthy
// runs and stop broken ones with a fitting reason. Run ticks first, then hands Check the next
// frame number, and returns at the first refusal, so problem() still describes the rule that
// broke. Tests change the time scale, objects or saved balances between Runs on one checker,
// because several rules depend on what it saw earlier.
class BotInvariantsTest : public eng::test::EngineTest {
protected:
    // Runs `seconds` of real time at `timeScale`, checking every frame; false once a rule broke.
    bool Run(app::BotInvariants& checks, double seconds, float timeScale) {
        eng::Time::timeScale = timeScale;
        // The time scale does not alter the number of frames: 25 seconds is 1500 ticks even when
        // game time is stopped.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            Tick();
            if (!checks.Check(++frame)) return false;
        }
        return true;
    }
    long frame = 0;
};

TEST_F(BotInvariantsTest, AGameThatStandsStillTooLongIsAFailedRun) {
    struct Stretch {
        double seconds;
        float timeScale;
    };
    struct Case {
        const char* name;
        std::vector<Stretch> stretches;
        bool ok;
    };
    // A standstill of 25 seconds must pass and one of 35 must fail. The third case pauses for 50
    // seconds in total, so it holds only if the second of play between restarts the count. At
    // 0.00001 game time still creeps, by 0.00035 seconds in 35, so a test for exactly zero would
    // miss it.
    const Case cases[] = {
        {"a minute of play", {{60, 1.0f}}, true},
        {"a result panel read for a while", {{10, 1.0f}, {25, 0.0f}, {10, 1.0f}}, true},
        {"two long pauses with play between", {{25, 0.00001f}, {1, 1.0f}, {25, 0.0f}}, true},
        {"time stopped for good", {{5, 1.0f}, {35, 0.0f}}, false},
        {"the pause panel's crawl for good", {{35, 0.00001f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::BotInvariants checks;
        bool ok = true;
        // Once a stretch fails, the short circuit skips the rest, so later play cannot hide the
        // failure.
        for (const Stretch& s : c.stretches) ok = ok && Run(checks, s.seconds, s.timeScale);
        EXPECT_EQ(ok, c.ok) << checks.problem();
        if (!c.ok) EXPECT_NE(checks.problem().find("stood still"), std::string::npos) << checks.problem();
        eng::Time::timeScale = 1.0f;
    }
}

TEST_F(BotInvariantsTest, AFullScreenAdThatNeverClosesIsAFailedRun) {
    // The ad covers a game that goes on running (as an ad that forgot to pause it would).
    eng::GameObject& ads = eng::GameObject::Create("DemoAds");
    eng::GameObject& screen = eng::GameObject::Create("FullScreen", ads.transform());
    app::BotInvariants checks;
    // The time scale stays at 1 throughout, so the standstill rule cannot be what ends this run.
    // Fifty seconds open must pass; the 65 after reopening must not.
    EXPECT_TRUE(Run(checks, 50, 1.0f));
    screen.SetActive(false);
    EXPECT_TRUE(Run(checks, 1, 1.0f)) << "closing it starts the count again";
    screen.SetActive(true);
    EXPECT_FALSE(Run(checks, 65, 1.0f));
    EXPECT_NE(checks.problem().find("full-screen ad"), std::string::npos) << checks.problem();
}

}  // namespace

namespace {

// Counts in frames instead of seconds and leaves the time scale alone.
class BotWatchTest : public eng::test::EngineTest {
protected:
    /// Runs `frames` frames, checking each; false once a rule broke.
    bool Run(app::BotInvariants& checks, int frames) {
        for (int i = 0; i < frames; ++i) {
            Tick();
            if (!checks.Check(++frame)) return false;
        }
        return true;
    }
    // Carries on across the cases of one test, so a later case's new checker starts at a number
    // above 1.
    long frame = 0;
};

TEST_F(BotWatchTest, ThePopulationStaysWithinItsLimitsAndIsTheObjectsThatCarryIt) {
    struct Case {
        const char* name;
        int limit, counted, objects;
        const char* problem;  // nullptr: the run holds
    };
    const Case cases[] = {
        {"a full street", 3, 3, 3, nullptr},
        {"one car over the limit", 3, 4, 4, "4 traffic cars in the city, the limit is 3"},
        {"a car counted that is gone", 3, 2, 1, "the spawner counts 2/0/0 cars/people/dragons, the city holds 1/0/0"},
        {"a car that went without its count", 3, 1, 2, "the city holds 2/0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject& spawner = eng::GameObject::Create("Spawner");
        auto& manager = spawner.AddComponent<game::AIContoller>();
        manager.maxVehicles = c.limit;
        std::vector<eng::GameObject*> cars;
        for (int i = 0; i < c.objects; ++i) {
            eng::GameObject& car = eng::GameObject::Create("Car");
            // The flag puts the object in the first of the three figures, cars/people/dragons.
            car.AddComponent<game::DistanceCleanup>().vehicle = true;
            cars.push_back(&car);
        }
        manager.currentVehicles = c.counted;
        app::BotInvariants checks;
        // The frame number is not reset between cases, so twice the interval leaves room for a
        // count wherever this run begins.
        const bool held = Run(checks, 2 * static_cast<int>(app::BotInvariants::kCountEvery));
        EXPECT_EQ(held, c.problem == nullptr) << checks.problem();
        if (c.problem) {
            EXPECT_NE(checks.problem().find(c.problem), std::string::npos) << checks.problem();
        }
        for (eng::GameObject* car : cars) eng::Destroy(*car);
        eng::Destroy(spawner);
        // Lets the destroyed cars and spawner go before the next case sets up its own, or they
        // would mix into its figures.
        Tick();
    }
}

TEST_F(BotWatchTest, ABalanceBelowZeroOrThatJumpsByMoreThanAnyRewardIsABrokenRun) {
    struct Case {
        const char* name;
        const char* key;
        int from, to;
        const char* problem;
    };
    // Landing exactly on zero is allowed, as is a gain of 2000. In the wrapped case the change is
    // -4294966000, which does not fit in a 32-bit int, so the difference needs a wider type.
    const Case cases[] = {
        {"a level's reward", "CashEarned", 1500, 3500, nullptr},
        {"a mode bought", "CashEarned", 5000, 0, nullptr},
        {"coins spent past zero", "CashEarned", 100, -400, "the coin balance is -400"},
        {"diamonds spent past zero", "DiamondsEarned", 20, -40, "the diamond balance is -40"},
        {"a counter that wrapped", "CashEarned", 2147483000, -2147483000, "-2147483000"},
        {"a value written wrong", "DiamondsEarned", 30, 50000000, "the diamond balance jumped from 30 to 50000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::SetInt(c.key, c.from);
        app::BotInvariants checks;
        // The checker must see the starting balance first, or there would be nothing to measure a
        // jump from.
        ASSERT_TRUE(Run(checks, 2)) << checks.problem();
        eng::PlayerPrefs::SetInt(c.key, c.to);
        const bool held = Run(checks, 2);
        EXPECT_EQ(held, c.problem == nullptr) << checks.problem();
        if (c.problem) {
            EXPECT_NE(checks.problem().find(c.problem), std::string::npos) << checks.problem();
        }
        // A leftover would spoil the next case: -400 coins would already break the first Run of
        // the diamond case.
        eng::PlayerPrefs::DeleteKey(c.key);
    }
}

TEST_F(BotWatchTest, ObjectsThatPileUpInAScenePastWhatItHeldOnceSettledBreakTheRun) {
    app::BotInvariants checks;
    for (int i = 0; i < 100; ++i) eng::GameObject::Create("Prop");
    // The scene settles; then effects come and go within the allowance.
    ASSERT_TRUE(Run(checks, 700)) << checks.problem();
    std::vector<eng::GameObject*> effects;
    // Ten short of the allowance, so this many extra objects must still pass.
    for (int i = 0; i < app::BotInvariants::kObjectGrowth - 10; ++i) effects.push_back(&eng::GameObject::Create("Spark"));
    ASSERT_TRUE(Run(checks, 300)) << checks.problem();
    // With the sparks gone, the wrecks alone have to exceed the allowance.
    for (eng::GameObject* e : effects) eng::Destroy(*e);
    ASSERT_TRUE(Run(checks, 300)) << checks.problem();
    // Wrecks that are never removed.
    eng::GameObject& heap = eng::GameObject::Create("Wrecks");
    // The wrecks hang under one parent, so a count of root objects alone would see a single new
    // one.
    for (int i = 0; i < app::BotInvariants::kObjectGrowth + 50; ++i) eng::GameObject::Create("Wreck", heap.transform());
    EXPECT_FALSE(Run(checks, 300));
    EXPECT_NE(checks.problem().find("objects pile up"), std::string::npos) << checks.problem();
    // A lower bound, as the parent object counts too.
    EXPECT_GE(checks.mostObjects(), 100 + app::BotInvariants::kObjectGrowth + 50);
}

}  // namespace
