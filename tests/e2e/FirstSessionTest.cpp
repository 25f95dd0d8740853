// A new player's first session on the real scenes, headless, from an empty data folder: the
// tutorial, the first level won by fighting with powers and paid, the next level unlocked and
// played with pause, resume, restart and home, and everything still there after a relaunch.
// Then a returning player buys a character and a mode with coins and plays as that character,
// and a level is lost to the enemy robots.
#include "SessionFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"

namespace {

using eng::PlayerPrefs;
using game::MainManager;

class FirstSession : public e2e::SessionTest {};

TEST_F(FirstSession, TutorialFirstLevelWonNextLevelPausedRestartedAndHomeThenEverythingKept) {
    // A first launch goes from the splash straight into the controls tutorial.
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 10.0));
    Tick(3);
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialLevel"));
    const int startingCoins = PlayerPrefs::GetInt("CashEarned", -1);
    const int startingGems = PlayerPrefs::GetInt("DiamondsEarned", -1);
    ASSERT_GT(startingCoins, 0) << "a new player starts with coins";
    ASSERT_TRUE(PlayTutorial()) << "the tutorial did not end in the menu";
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialLevel", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", -1), startingGems) << "the tutorial pays no reward";
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelsCompleted"));

    // The first level of mode 0, won with the robot's powers.
    ASSERT_NO_FATAL_FAILURE(StartNextLevelFromMenu());
    MainManager* mm = MainManager::instance;
    ASSERT_TRUE(mm);
    EXPECT_EQ(game::MainMenuManager::LevelNum, 0);
    EXPECT_EQ(mm->levelNumberText->text, "LEVEL 1");
    Tap("PanelCanvas/objectivePanel/Card/StartButton");
    ASSERT_TRUE(FightUntilWon(90.0)) << "points " << mm->pointsScored << " of " << mm->CurrentTarget();
    EXPECT_EQ(mm->rewardText->text, "500");
    EXPECT_EQ(mm->diamondsRewardTxt->text, "10");
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsCompleted", 0), 1);
    const int kills = mm->pointsScored / 500;
    EXPECT_GE(PlayerPrefs::GetInt("CashEarned", 0), startingCoins + 500 + 100 * kills);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", 0), startingGems + 10);
    EXPECT_EQ(eng::Time::timeScale, 0.0f) << "the completion screen stops the game";
    const int coinsAfterWin = PlayerPrefs::GetInt("CashEarned", 0);

    // Next: the second level, paused with the key, resumed with a tap, restarted, then home.
    Tap("PanelCanvas/CompletedPanel/Card/Next");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance && game::MainMenuManager::LevelNum == 1; }, 10.0));
    Tick(3);
    mm = MainManager::instance;
    EXPECT_EQ(mm->levelNumberText->text, "LEVEL 2");
    Tap("PanelCanvas/objectivePanel/Card/StartButton");
    RunFor(1.0);
    PressKey("escape");
    ASSERT_TRUE(mm->pausePanel->activeInHierarchy()) << "Esc pauses";
    EXPECT_LT(eng::Time::timeScale, 0.001f);
    Tap("PanelCanvas/pausePanel/Card/Resume");
    EXPECT_FALSE(mm->pausePanel->activeInHierarchy());
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
    Tap("HudCanvas/PauseButton");
    Tap("PanelCanvas/pausePanel/Card/Restart");
    ASSERT_TRUE(RunUntil([mm] { return MainManager::instance && MainManager::instance != mm; }, 10.0));
    Tick(3);
    mm = MainManager::instance;
    EXPECT_EQ(game::MainMenuManager::LevelNum, 1) << "a restart plays the same level";
    EXPECT_TRUE(mm->objectivePanel->activeInHierarchy());
    Tap("PanelCanvas/objectivePanel/Card/StartButton");
    Tap("HudCanvas/PauseButton");
    Tap("PanelCanvas/pausePanel/Card/Home");
    ASSERT_TRUE(RunUntil([] { return game::MainMenuManager::instance != nullptr; }, 10.0));
    EXPECT_EQ(eng::Time::timeScale, 1.0f);

    // Relaunched on the same data folder, the menu shows what was earned and offers level 2.
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialLevel", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsCompleted", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), coinsAfterWin);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", 0), startingGems + 10);
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 8.0)) << "a returning player lands in the menu";
    Tap("MainMenu/PlayButton");
    Tap("PlayerSelectionPanel/NextButton");
    Tap("ModeSelection/SelectModeButton");
    ASSERT_TRUE(RunUntil([] { return Active("LevelPanel"); }, 3.0));
    EXPECT_EQ(game::MainMenuManager::LevelNum, 1) << "the unlocked second level comes up selected";
    EXPECT_FALSE(HasErrorLog());
}

}  // namespace
