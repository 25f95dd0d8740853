// The bot held to each mode, run headless the way `ironshift --headless --bot-mode N --bot-wins 1`
// runs: from a returning player's data folder it taps through the menu, opens the mode the way a
// player does (five rewarded videos for the space war, the coins of the advanced modes and the
// diamonds of the helicopter held in the folder), and plays until it has won a level (mode 2: a
// highway run to its results). The saved progress is read back from the folder afterwards.
#include "app/App.h"
#include "app/CommandLine.h"
#include "content/menu/MenuTuning.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameModes.h"
#include "game/levelflow/SaveKeys.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using eng::PlayerPrefs;
namespace Keys = game::SaveKeys;
namespace Tuning = content::MenuTuning;

struct ModeCase {
    int mode;
    int coins, diamonds;  // the balances in the folder before the run
};

// For the advanced modes the folder holds exactly their price in coins, for the helicopter exactly
// its price in diamonds: a bot that spends on anything else first cannot open them.
const ModeCase kModes[] = {
    {0, Tuning::StartingCoins, Tuning::StartingGems},
    {1, Tuning::StartingCoins, Tuning::StartingGems},
    {2, Tuning::StartingCoins, Tuning::StartingGems},
    {3, Tuning::advanceModePrice, Tuning::StartingGems},
    {4, Tuning::StartingCoins, Tuning::StartingGems},
    {5, Tuning::StartingCoins, Tuning::StartingGems},
    {6, Tuning::StartingCoins, Tuning::StartingGems},
    {7, Tuning::StartingCoins, Tuning::StartingGems},
    {8, Tuning::StartingCoins, Tuning::heliModePrice},
};

// The case's name in test listings.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class BotPlaysMode : public ::testing::TestWithParam<ModeCase> {
protected:
    /// A player who has finished the tutorial and seen the story, with the case's balances.
    void WriteReturningPlayer(const ModeCase& c) {
        PlayerPrefs::Open(data.path());
        PlayerPrefs::SetInt(Keys::TutorialLevel, 1);
        PlayerPrefs::SetInt(Keys::IsCutScenePlayed, 1);
        PlayerPrefs::SetInt(Keys::Cash, c.coins);
        PlayerPrefs::SetInt(Keys::Diamonds, c.diamonds);
        PlayerPrefs::Close();
    }
    int Run(int mode) {
        const app::ParseResult parsed = app::ParseCommandLine(
            {"--headless", "--bot-mode", std::to_string(mode), "--bot-wins", "1", "--game-seconds", "420", "--seed", "11",
             "--data-dir", data.path().string()});
        EXPECT_EQ(parsed.error, "");
        return app::RunApp(parsed.options);
    }
    eng::test::TempDir data;
};

TEST_P(BotPlaysMode, FromTheMenuOpensTheModeAndWinsItsFirstLevel) {
    const ModeCase c = GetParam();
    WriteReturningPlayer(c);
    ASSERT_EQ(Run(c.mode), 0) << "the bot's run failed; its summary line above says why";

    PlayerPrefs::Open(data.path());
    const int coins = PlayerPrefs::GetInt(Keys::Cash, -1);
    if (const char* progress = Keys::LevelProgressKey(c.mode))
        EXPECT_GE(PlayerPrefs::GetInt(progress, 0), 1) << "\"" << progress << "\" did not advance";
    else
        EXPECT_GT(coins, c.coins) << "the highway run paid nothing";
    switch (c.mode) {
        case game::GameModes::SpaceShipWars:
            EXPECT_EQ(PlayerPrefs::GetInt(Keys::SpaceShipWarMode, 0), 1);
            EXPECT_EQ(PlayerPrefs::GetInt(Keys::WatchVideoToUnlockMode, 0), 5) << "videos counted past the five that open it";
            break;
        case game::GameModes::JetsWar:
            EXPECT_EQ(PlayerPrefs::GetInt(Keys::AdvancedMode, 0), 1);
            break;
        case game::GameModes::Heli:
            EXPECT_EQ(PlayerPrefs::GetInt(Keys::HeliMode, 0), 1);
            break;
        default:
            // Nothing was bought on the way: the modes that need no unlock stay locked.
            EXPECT_EQ(PlayerPrefs::GetInt(Keys::AdvancedMode, 0), 0);
            EXPECT_EQ(PlayerPrefs::GetInt(Keys::HeliMode, 0), 0);
            break;
    }
    EXPECT_GE(coins, 0);
    EXPECT_GE(PlayerPrefs::GetInt(Keys::Diamonds, -1), 0);
    PlayerPrefs::Close();
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BotPlaysMode, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return "Mode" + std::to_string(info.param.mode); });

}  // namespace
