// The menu played as a player would, headless: the splash fills and opens "MAINMENU"; the player
// taps PLAY, buys a character, buys a mode, picks a level and starts it; the real level scene
// then starts with the selection it was given.
#include "content/level/LevelScene.h"
#include "content/menu/MenuScene.h"
#include "content/splash/SplashScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTesting.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/GameFixture.h"
#include "support/CalendarClaimed.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using eng::PlayerPrefs;

// Walks the real splash, menu and level scenes by tapping objects by path, and checks both the
// saved balances and the static selection that carries the choice from the menu into the level.
// SetUp clears that selection, forces the network on and registers the scenes; each test then
// writes the preferences it needs and waits with RunUntil for the scene name to change. The steps
// build on each other, since every tap needs the panel opened by the one before.
class MenuFlowTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerPrefs::Close();
        eng::Settings::Reset();
        eng::Network::SetOverride(true);
        // These statics outlive a test. The long walk leaves mode 8 and level 1 behind, while the
        // first launch test expects zeros.
        game::MainMenuManager::modeIndex = 0;
        game::MainMenuManager::LevelNum = 0;
        game::PlayerSelection::playerIndex = 0;
        game::PlayerSelection::selectedPlayerIndex = 0;
        // No ad fills, so no full-screen ad ever covers the menu during the walk.
        net = std::make_shared<ads::ScriptedAdNetwork>();
        net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
        ads::AdSystem::Get().SetNetworks(net, net);
        content::RegisterSplashScene();
        content::RegisterMenuScene();
        content::RegisterLevelScene();
    }
    void TearDown() override {
        net.reset();
        GameTest::TearDown();
        // An empty value lifts the forced online state, so it does not leak into other tests.
        eng::Network::SetOverride(std::nullopt);
        PlayerPrefs::Close();
        eng::Settings::Reset();
    }

    /// Taps the object at `path` and lets the tap land.
    void Tap(const char* path) {
        // A failure returns from Tap alone and the test body goes on, so the walk checks the
        // opened panel with its own ASSERT at the main stops.
        ASSERT_TRUE(eng::ui::TapObject(path)) << path;
        Tick(2);
    }
    static bool Active(const char* name) {
        // A missing object counts as inactive, so this can be polled before a panel exists.
        eng::GameObject* go = eng::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    static std::string SceneName() { return eng::SceneManager::GetActiveScene().name(); }

    std::shared_ptr<ads::ScriptedAdNetwork> net;
};

TEST_F(MenuFlowTest, SplashToMenuToCharacterToModeToLevel) {
    PlayerPrefs::SetInt("TutorialLevel", 1);  // a returning player: the menu stays up
    game::test::MarkTodaysRewardClaimed();
    // The balances cover both purchases: the character takes 3000 of 5000 coins and leaves 2000,
    // the mode takes 60 of 100 diamonds and leaves 40.
    PlayerPrefs::SetInt("CashEarned", 5000);
    PlayerPrefs::SetInt("DiamondsEarned", 100);
    // Two levels done in mode 8 make index 2, the third level, the one selected when the grid
    // opens.
    PlayerPrefs::SetInt("LevelsCompletedMode08", 2);

    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return SceneName() == "MAINMENU"; }, 6.0));
    Tick(3);
    ASSERT_TRUE(Active("MainMenu"));
    EXPECT_EQ(game::MainMenuManager::modeIndex, 0);

    Tap("MainMenu/PlayButton");
    ASSERT_TRUE(Active("PlayerSelectionPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockPlayer0", 0), 1);

    Tap("PlayerSelectionPanel/RightButton");  // character 1: for sale
    EXPECT_EQ(game::PlayerSelection::playerIndex, 1);
    EXPECT_FALSE(Active("PlayerSelectionPanel/NextButton"));
    Tap("PlayerSelectionPanel/BuyByCoins");
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 2000);
    EXPECT_EQ(game::PlayerSelection::selectedPlayerIndex, 1);
    Tap("PlayerSelectionPanel/PurchasedPanel/Box/OkButton");
    Tap("PlayerSelectionPanel/NextButton");
    ASSERT_TRUE(Active("ModeSelection"));

    Tap("ModeSelection/ModeCard8");  // locked: the unlock question opens
    ASSERT_TRUE(Active("UnlockHeliModePanel"));
    Tap("UnlockHeliModePanel/Box/YesButton");
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", 0), 40);
    EXPECT_EQ(game::MainMenuManager::modeIndex, 8);
    Tap("PurchasedSuccessfully/Box/OkButton");
    Tap("ModeSelection/SelectModeButton");
    ASSERT_TRUE(Active("LevelPanel"));
    EXPECT_EQ(game::MainMenuManager::LevelNum, 2) << "the next level to play comes up selected";

    // Buttons are numbered from one and LevelNum from zero, so Level2 stores 1 and the level later
    // shows "LEVEL 2".
    Tap("Pages/Page1/Level2");
    EXPECT_EQ(game::MainMenuManager::LevelNum, 1);
    // Tapped directly and followed by one frame, not through Tap with its two, to catch the
    // loading screen before the scene changes.
    ASSERT_TRUE(eng::ui::TapObject("LevelPanel/PlayLevelButton"));
    Tick();
    EXPECT_TRUE(Active("Loading")) << "the loading screen covers the menu while the level builds";
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlayBackUp"; }, 15.0));

    // Read again after the scene change, to show that loading the level did not reset the
    // selection.
    EXPECT_EQ(game::MainMenuManager::modeIndex, 8);
    EXPECT_EQ(game::MainMenuManager::LevelNum, 1);
    EXPECT_EQ(game::PlayerSelection::selectedPlayerIndex, 1);
    Tick(3);
    game::MainManager* level = game::MainManager::instance;
    ASSERT_TRUE(level) << "the level scene's manager is up";
    EXPECT_EQ(level->levelNumberText->text, "LEVEL 2");
}

TEST_F(MenuFlowTest, AFirstLaunchGoesFromTheSplashStraightIntoTheTutorialLevel) {
    // No preference is written before the load, which is what makes this a first launch; the other
    // test sets TutorialLevel to stay in the menu.
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlayBackUp"; }, 8.0));
    Tick(3);
    EXPECT_TRUE(game::MainManager::instance);
    // The default of -1 tells a balance that was never saved from a saved 0.
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", -1), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", -1), 20);
    EXPECT_EQ(game::MainMenuManager::modeIndex, 0);
    EXPECT_EQ(game::MainMenuManager::LevelNum, 0);
}

}  // namespace
