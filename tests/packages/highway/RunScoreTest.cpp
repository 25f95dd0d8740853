// The scoring rules of a highway run: distance by speed, overtakes, near-miss chains and what the
// points buy.
#include "packages/highway/RunScore.h"

#include <gtest/gtest.h>

namespace {

using highway::RunScore;
using highway::ScoreRules;

// Feeds a RunScore hand-picked metres, speeds, seconds and events and compares its totals with
// sums worked out by hand. Drive both pays for distance and runs down the near-miss window, so the
// order of Drive and NearMiss calls decides what a chain pays. Each case starts from a fresh
// score, so no points carry over.
TEST(RunScore, DistanceScoresFasterTheQuickerTheCarGoes) {
    const struct {
        float kmh;
        float multiplier;
    } cases[] = {{0, 1}, {60, 1}, {80, 1}, {100, 1.5f}, {120, 2}, {200, 4}};
    for (const auto& c : cases) {
        RunScore s;
        EXPECT_FLOAT_EQ(s.SpeedMultiplier(c.kmh), c.multiplier) << c.kmh << " km/h";
        s.Drive(100.0f, c.kmh, 1.0f);
        // With 100 m driven, the factor reads straight off the points: 1.5 at 100 km/h gives 150,
        // 4 at 200 km/h gives 400.
        EXPECT_EQ(s.points(), static_cast<int>(100 * c.multiplier)) << c.kmh << " km/h";
        EXPECT_FLOAT_EQ(s.metres(), 100.0f);
    }
}

TEST(RunScore, BackingUpNeitherScoresNorCosts) {
    RunScore s;
    s.Drive(50.0f, 100.0f, 1.0f);
    // The first leg paid 50 x 1.5 = 75, and negative metres must leave both totals there.
    s.Drive(-20.0f, 30.0f, 1.0f);
    EXPECT_EQ(s.points(), 75);
    EXPECT_FLOAT_EQ(s.metres(), 50.0f);
}

TEST(RunScore, NearMissesInQuickSuccessionMultiplyUpToTheCap) {
    ScoreRules rules;
    rules.nearMissPoints = 100;
    rules.maxCombo = 3;
    rules.comboWindow = 2.0f;
    RunScore s(rules);
    EXPECT_EQ(s.combo(), 1);
    EXPECT_EQ(s.NearMiss(), 100);
    s.Drive(0, 0, 1.9f);  // still inside the window
    // combo() is the factor the next near miss will get, so one miss is enough to make it 2.
    EXPECT_EQ(s.combo(), 2);
    EXPECT_EQ(s.NearMiss(), 200);
    EXPECT_EQ(s.NearMiss(), 300);
    EXPECT_EQ(s.NearMiss(), 300) << "the chain stops growing at the cap";
    s.Drive(0, 0, 2.1f);  // the window closes
    EXPECT_EQ(s.combo(), 1);
    EXPECT_EQ(s.NearMiss(), 100) << "a new chain starts from one";
    EXPECT_EQ(s.nearMisses(), 5);
    // 100 + 200 + 300 + 300 + 100.
    EXPECT_EQ(s.points(), 1000);
}

TEST(RunScore, OvertakesAndWrecksPayTheirBonusEachTime) {
    RunScore s;
    EXPECT_EQ(s.Overtake(), 50);
    EXPECT_EQ(s.Overtake(), 50);
    EXPECT_EQ(s.DestroyedTraffic(), 300);
    EXPECT_EQ(s.overtakes(), 2);
    EXPECT_EQ(s.destroyed(), 1);
    EXPECT_EQ(s.points(), 400);
    EXPECT_EQ(s.combo(), 1) << "an overtake opens no near-miss chain";
}

TEST(RunScore, PointsBuyCoinsAndDistanceBuysDiamonds) {
    RunScore s;
    // At 80 km/h the factor is still 1, so points equal metres and one metre more completes both a
    // coin and a diamond.
    s.Drive(2999.0f, 80.0f, 60.0f);
    EXPECT_EQ(s.points(), 2999);
    EXPECT_EQ(s.coins(), 149) << "20 points a coin, rounded down";
    EXPECT_EQ(s.diamonds(), 2) << "one diamond a full kilometre";
    s.Drive(1.0f, 80.0f, 0.01f);
    EXPECT_EQ(s.coins(), 150);
    EXPECT_EQ(s.diamonds(), 3);
}

}  // namespace
