// Level unlocking and currency keys, on a real preference store in a temporary folder.
#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/LevelProgress.h"
#include "game/levelflow/PlayerPrefHandler.h"
#include "game/levelflow/SaveKeys.h"
#include "support/EngineFixture.h"

namespace {

// Seeds a preference key, calls LevelProgress or PlayerPrefHandler, then checks the returned
// value, the stored one or both. The fixture opens the store in its data folder once the base
// setup has run and closes it before the base teardown. Within the currency test the balance
// carries over from one call to the next, so the order of those calls is part of what is expected.
class LevelProgressTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::PlayerPrefs::Open(dataDir->path());
    }
    void TearDown() override {
        eng::PlayerPrefs::Close();
        EngineTest::TearDown();
    }
};

TEST_F(LevelProgressTest, CompletingALevelNeverLowersOrSkipsProgress) {
    struct Case {
        int stored, completed, expected;
    };
    // The result is the larger of the stored count and the completed index plus one. With 7
    // stored, replaying level 3 gives 4 and loses to 7, while level 7 gives 8; with 2 stored,
    // level 5 moves the count straight to 6.
    for (Case c : {Case{7, 3, 7}, Case{7, 7, 8}, Case{0, 0, 1}, Case{2, 5, 6}}) {
        eng::PlayerPrefs::SetInt("LevelsCompleted", c.stored);
        game::LevelProgress::RecordCompletion(0, c.completed);
        EXPECT_EQ(eng::PlayerPrefs::GetInt("LevelsCompleted"), c.expected) << c.stored << " then level " << c.completed;
    }
}

TEST_F(LevelProgressTest, EachModeKeepsItsOwnKeyAndTheRacingModeNone) {
    // Level 0 is completed once per mode, so a mode that keeps progress ends up with 1 under its
    // key.
    for (int mode = 0; mode <= 8; ++mode) game::LevelProgress::RecordCompletion(mode, 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LevelsCompleted1"), 1) << "mode 3 keeps its odd key";
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LevelsCompletedMode08"), 1);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("LevelsCompletedMode02"));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("LevelsCompletedMode03"));
    EXPECT_EQ(game::LevelProgress::HighestUnlocked(2), 0);
}

TEST_F(LevelProgressTest, CurrencyChangesReadWithTheCallersFallbackThenPersist) {
    EXPECT_EQ(game::LevelProgress::AddCash(100, game::SaveKeys::CashFallbackInLevel), 600)
        << "the level scene reads a missing balance as 500";
    // The first call stored 600, so this one starts from 600 and its default fallback plays no
    // part.
    EXPECT_EQ(game::LevelProgress::AddCash(50), 650);
    eng::PlayerPrefs::DeleteKey("CashEarned");
    EXPECT_EQ(game::LevelProgress::AddCash(50), 50) << "everyone else reads it as 0";
    EXPECT_EQ(game::LevelProgress::AddDiamonds(-3), 0) << "a balance never goes below zero";
    // Reopening from the same folder shows that the 50 was saved, not just held in memory.
    eng::PlayerPrefs::Close();
    eng::PlayerPrefs::Open(dataDir->path());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 50);
    game::PlayerPrefHandler::SetTotalFortuneSpins(3);
    EXPECT_EQ(game::PlayerPrefHandler::GetTotalFortuneSpins(), 3);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalSpins"), 3);
}

TEST_F(LevelProgressTest, BalancesSaturateInsteadOfWrapping) {
    constexpr int Max = 2147483647;
    struct Case {
        int stored, amount, expected;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit in an int
    // before the minus sign is applied.
    const Case cases[] = {
        {Max - 10, 100, Max},        // a kill near the top does not wrap to a negative balance
        {Max, Max, Max},
        {Max, 1, Max},
        {5, -20, 0},                 // taking more than there is leaves nothing, not a debt
        {-40, 10, 0},                // a negative balance found in the store is not kept
        {-2147483647 - 1, -1, 0},
        {100, -100, 0},
        {100, 23, 123},
    };
    using AddFn = int (*)(int, int);
    const std::pair<const char*, AddFn> currencies[] = {{"CashEarned", &game::LevelProgress::AddCash},
                                                        {"DiamondsEarned", &game::LevelProgress::AddDiamonds}};
    for (const auto& [key, add] : currencies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << key << " " << c.stored << " + " << c.amount);
            eng::PlayerPrefs::SetInt(key, c.stored);
            // A function pointer carries no default arguments, so the fallback must be passed; the
            // key was just set, so the 0 goes unused.
            EXPECT_EQ(add(c.amount, 0), c.expected);
            EXPECT_EQ(eng::PlayerPrefs::GetInt(key), c.expected);
        }
    }
}

}  // namespace
