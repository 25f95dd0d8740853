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
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"
#include "engine/input/Input.h"
#include "packages/character/FollowCamera.h"

#include <cmath>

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
    ASSERT_TRUE(StartPlay());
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
    ASSERT_TRUE(StartPlay());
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
    ASSERT_TRUE(StartPlay());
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

namespace {

TEST_F(FirstSession, ABoughtCharacterAndAModeBoughtWithCoinsThenALevelLostToTheEnemyRobots) {
    PlayerPrefs::SetInt("TutorialLevel", 1);
    PlayerPrefs::SetInt("CashEarned", 9000);
    PlayerPrefs::SetInt("DiamondsEarned", 20);
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 8.0));

    // The second robot, bought with coins, and played from now on.
    Tap("MainMenu/PlayButton");
    Tap("PlayerSelectionPanel/RightButton");
    ASSERT_FALSE(Active("PlayerSelectionPanel/NextButton")) << "robot 2 is for sale";
    Tap("PlayerSelectionPanel/BuyByCoins");
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 6000);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockPlayer1", 0), 1);
    EXPECT_EQ(game::PlayerSelection::selectedPlayerIndex, 1);
    Tap("PlayerSelectionPanel/PurchasedPanel/Box/OkButton");
    ASSERT_TRUE(RunUntil([] { return Active("PlayerSelectionPanel/NextButton"); }, 3.0));
    Tap("PlayerSelectionPanel/NextButton");

    // The advanced modes, bought with coins.
    Tap("ModeSelection/ModeCard3");
    ASSERT_TRUE(Active("UnlockAdvancedModePanel"));
    Tap("UnlockAdvancedModePanel/Box/YesButton");
    EXPECT_EQ(PlayerPrefs::GetInt("AdvancedMode", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1000);
    Tap("PurchasedSuccessfully/Box/OkButton");

    // Back to the city levels, as the new robot.
    Tap("ModeSelection/ModeCard0");
    Tap("ModeSelection/SelectModeButton");
    ASSERT_TRUE(RunUntil([] { return Active("LevelPanel/PlayLevelButton"); }, 3.0));
    Tap("LevelPanel/PlayLevelButton");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0));
    Tick(3);
    MainManager* mm = MainManager::instance;
    game::TransformHandler* th = game::TransformHandler::instance;
    ASSERT_TRUE(mm && th);
    ASSERT_TRUE(StartPlay());
    ASSERT_FALSE(mm->powerBtns_Player2.empty());
    for (const auto& b : mm->powerBtns_Player2) EXPECT_TRUE(b->activeInHierarchy()) << b->name << ": robot 2's powers show";
    for (const auto& b : mm->powerBtns_Player1) EXPECT_FALSE(b->activeInHierarchy()) << b->name << ": robot 1's do not";
    const auto* label = mm->powerBtns_Player2[0]->transform().Find("Text")->gameObject().GetComponent<eng::Text>();
    EXPECT_NE(label->text.find("[1]"), std::string::npos) << "the key is shown on the button: " << label->text;

    // Its own bus, by the B key, and back to the robot by R.
    PressKey("b");
    RunFor(2.5);
    EXPECT_EQ(th->currentState, game::playerstate::bus);
    ASSERT_EQ(mm->Bus.size(), 5u);
    EXPECT_EQ(th->CurrentBus(), mm->Bus[1].get());
    EXPECT_TRUE(mm->Bus[1]->activeInHierarchy());
    for (int c : {0, 2, 3, 4}) EXPECT_FALSE(mm->Bus[c]->activeInHierarchy()) << "bus " << c;
    PressKey("r");
    RunFor(2.5);
    EXPECT_EQ(th->currentState, game::playerstate::robot);
    EXPECT_TRUE(mm->Robot->activeInHierarchy());

    // Standing among the enemy robots without fighting: they bring the robot down.
    mm->pointsToScore.assign(12, 1000000);  // the traffic it tramples must not win the level instead
    // A robot with little health left, so the enemies' guns finish it in CI time.
    mm->MaxHealthVal = 120;
    mm->Robot->GetComponent<game::DamageManager>()->_health();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (eng::GameObject* enemy = NearestEnemy()) {
                const eng::Vec3 to = enemy->transform().position() - mm->Robot->transform().position();
                const float d = std::sqrt(to.x * to.x + to.z * to.z);
                eng::Input::SetAxisOverride("Vertical", d > 5.0f ? 1.0f : 0.0f);
                const eng::Transform* cam = th->robotCam->cameraTransform();
                eng::Input::SetAxisOverride("Horizontal", d > 5.0f ? glm::dot(glm::normalize(eng::Vec3{to.x, 0, to.z}), cam->right()) : 0.0f);
            }
            return mm->isFailed;
        },
        180.0))
        << "the robot outlived the enemy robots with " << mm->MaxHealthVal << " health";
    eng::Input::ClearOverrides();
    ASSERT_TRUE(RunUntil([mm] { return mm->failedPanel->activeInHierarchy(); }, 5.0));
    EXPECT_EQ(eng::Time::timeScale, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsCompleted", 0), 0) << "a lost level unlocks nothing";
    Tap("PanelCanvas/failedPanel/Card/Restart");
    ASSERT_TRUE(RunUntil([mm] { return MainManager::instance && MainManager::instance != mm; }, 10.0));
    EXPECT_EQ(game::PlayerSelection::selectedPlayerIndex, 1) << "the restart keeps the bought robot";
    EXPECT_FALSE(HasErrorLog());
}

}  // namespace
