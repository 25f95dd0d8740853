// The highway's best runs in the preference store: best first, ten at most, ties in the order
// they were run, and a damaged text that keeps what still reads and loses nothing.
#include "packages/highway/ScoreTable.h"

#include "engine/prefs/PlayerPrefs.h"
#include "PrefsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using highway::ScoreEntry;
using highway::ScoreTable;

// Runs the score table against the preference store, checking both the entries in memory and the
// text left under the key. Add ranks a run and stores the table in one go, so a second table that
// calls Load sees the same runs with no separate save. Load splits the stored text at semicolons,
// keeps the entries it can read and counts the others.
class ScoreTableTest : public highway::test::PrefsTest {};

std::vector<int> Scores(const ScoreTable& t) {
    std::vector<int> out;
    for (const ScoreEntry& e : t.entries()) out.push_back(e.score);
    return out;
}

TEST_F(ScoreTableTest, KeepsTheBestTenBestFirstAndRanksEachRun) {
    ScoreTable t;
    t.Load();
    EXPECT_EQ(t.best(), 0);
    const struct {
        int score, rank;
    } runs[] = {{500, 0}, {900, 0}, {700, 1}, {700, 2}, {100, 4}, {-5, -1}};
    for (const auto& r : runs) EXPECT_EQ(t.Add({r.score, r.score / 10, 1}), r.rank) << r.score;
    EXPECT_EQ(Scores(t), (std::vector<int>{900, 700, 700, 500, 100}));
    // Five runs plus these six make eleven, so the 100 drops out and 200 is the tenth, which the
    // 1000 below then pushes off.
    for (int i = 0; i < 6; ++i) t.Add({200 + i, 1, 0});
    EXPECT_EQ(t.entries().size(), 10u);
    EXPECT_EQ(t.Add({50, 1, 0}), -1) << "below the tenth it does not make the table";
    EXPECT_EQ(t.Add({1000, 1, 0}), 0);
    EXPECT_EQ(Scores(t).back(), 201) << "the lowest fell off";

    ScoreTable again;
    again.Load();
    EXPECT_EQ(Scores(again), Scores(t)) << "saved under its own key";
    EXPECT_TRUE(eng::PlayerPrefs::HasKey(ScoreTable::kDefaultKey));
}

TEST_F(ScoreTableTest, EqualScoresKeepTheOlderRunAbove) {
    ScoreTable t;
    t.Add({300, 10, 1});
    // The later run went further, which shows that metres do not break a tie.
    t.Add({300, 20, 2});
    ASSERT_EQ(t.entries().size(), 2u);
    EXPECT_EQ(t.entries()[0].metres, 10);
    EXPECT_EQ(t.entries()[1].metres, 20);
}

TEST_F(ScoreTableTest, ADamagedTableKeepsWhatReadsAndSetsTheRestAside) {
    // Only 400 and 700 read. The seven others include an empty entry, a negative score, a fourth
    // field and a score too big for a 32-bit int; 250:300:100 is refused although it has three
    // plain numbers.
    const std::string damaged = "400:900:2;garbage;;-3:10:0;700:1500:1;12:x:0;1:2:3:4;99999999999:1:0;250:300:100";
    eng::PlayerPrefs::SetString(ScoreTable::kDefaultKey, damaged);
    ScoreTable t;
    t.Load();
    EXPECT_EQ(Scores(t), (std::vector<int>{700, 400}));
    EXPECT_EQ(t.unreadEntries(), 7);
    EXPECT_EQ(eng::PlayerPrefs::GetString(std::string(ScoreTable::kDefaultKey) + ".unread"), damaged) << "nothing lost";
    t.Add({500, 1000, 0});
    // The first Add after a damaged load rewrites the main key with readable entries only, so the
    // copy set aside is then the sole place the old text survives.
    EXPECT_EQ(eng::PlayerPrefs::GetString(ScoreTable::kDefaultKey), "700:1500:1;500:1000:0;400:900:2");

    // A second damaged text later does not overwrite the first one set aside.
    eng::PlayerPrefs::SetString(ScoreTable::kDefaultKey, "???");
    ScoreTable later;
    later.Load();
    EXPECT_TRUE(later.entries().empty());
    EXPECT_EQ(eng::PlayerPrefs::GetString(std::string(ScoreTable::kDefaultKey) + ".unread"), damaged);
}

TEST_F(ScoreTableTest, AnOverlongStoredTableIsCutToTheBestTen) {
    std::vector<ScoreEntry> many;
    // Scores go in worst first, 0 to 130. Cutting before sorting would leave 90 at the front
    // instead of 130 and lose the best four.
    for (int i = 0; i < 14; ++i) many.push_back({i * 10, i, 0});
    const auto read = ScoreTable::Decode(ScoreTable::Encode(many));
    ASSERT_EQ(read.size(), 10u);
    EXPECT_EQ(read.front().score, 130);
    EXPECT_EQ(read.back().score, 40);
}

}  // namespace
