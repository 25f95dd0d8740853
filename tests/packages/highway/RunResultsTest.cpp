// A highway run's results pay into the game's balances and the score table once, however often
// the screen asks.
#include "packages/highway/RunResults.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "PrefsFixture.h"

#include <gtest/gtest.h>

namespace {

using eng::PlayerPrefs;

// Each test fills a run summary, pays it through a RunResults component and reads the balances
// back from the preference store, which the base fixture empties beforehand. The callback and the
// score table are checked too, since one payment must reach all three once.
class RunResultsTest : public highway::test::PrefsTest {};

TEST_F(RunResultsTest, PaysCoinsAndDiamondsIntoTheBalancesOnce) {
    PlayerPrefs::SetInt("CashEarned", 1000);
    PlayerPrefs::SetInt("DiamondsEarned", 7);
    auto& results = eng::GameObject::Create("Results").AddComponent<highway::RunResults>();
    // The starting values differ from the expected ones, so a callback that never ran cannot pass.
    int shown = 0, rankSeen = -2, bestSeen = 0;
    results.onPaid = [&](const highway::RunSummary&, int rank, int best) {
        ++shown;
        rankSeen = rank;
        bestSeen = best;
    };
    highway::RunSummary run;
    run.score = 4321;
    run.metres = 2500;
    run.coins = 216;
    run.diamonds = 2;
    EXPECT_TRUE(results.Pay(run));
    EXPECT_FALSE(results.Pay(run)) << "a second tap pays nothing";
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), 1216);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned"), 9);
    EXPECT_EQ(shown, 1);
    // Ranks count from zero, and the only run in the table is the best.
    EXPECT_EQ(rankSeen, 0);
    EXPECT_EQ(bestSeen, 4321);
    highway::ScoreTable table;
    // A new table loads from the store, which shows the run was saved.
    table.Load();
    ASSERT_EQ(table.entries().size(), 1u) << "recorded once";
    EXPECT_EQ(table.entries()[0].metres, 2500);
}

TEST_F(RunResultsTest, ANewPlayerWithoutBalancesStartsFromZeroAndNoRunTakesAway) {
    auto& results = eng::GameObject::Create("Results").AddComponent<highway::RunResults>();
    highway::RunSummary run;
    run.coins = -40;  // a broken summary never lowers a balance
    run.diamonds = 3;
    results.Pay(run);
    // The default of -1 tells a stored zero from a balance that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", -1), 3);
}

}  // namespace
