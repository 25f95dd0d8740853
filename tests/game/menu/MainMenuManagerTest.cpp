// The menu controller: first launch, the level grid, the mode cards and their unlocks, the
// rewarded offers and the level start.
#include "MenuFixture.h"

#include "engine/core/Prefab.h"
#include "game/levelflow/SaveKeys.h"

namespace game::test {
namespace {

using eng::PlayerPrefs;

class MainMenuManagerTest : public MenuTest {
protected:
    // The scene is built in five small steps so that a background load can spread over several
    // frames and report progress between them. It must be registered before the menu tries to load
    // it.
    void RegisterLevelScene() {
        eng::SceneManager::RegisterScene(MainMenuManager::kLevelScene, 2, [](eng::SceneBuild& b) {
            for (int i = 0; i < 5; ++i) b.Step([] { eng::GameObject::Create("LevelPart"); });
        });
    }
};

TEST_F(MainMenuManagerTest, AFirstLaunchCreatesTheBalancesAndGoesStraightToTheTutorialLevel) {
    RegisterLevelScene();
    // modeIndex is static and survives from one menu to the next, so a first launch has to set it
    // back to 0 or the tutorial would open in the wrong mode.
    MainMenuManager::modeIndex = 4;  // whatever a previous run left
    MainMenuManager& m = BuildMenu(/*firstLaunch*/ true);
    Tick();
    // The fallback of -1 tells a balance that was never written from one that was written as zero.
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", -1), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", -1), 50);
    EXPECT_TRUE(Shown(m.SplashScreen));
    EXPECT_EQ(m.CoinsText[0]->text, "1000");
    // The load comes one frame after the splash, so the splash and the balances can be checked in
    // between, while the menu still exists.
    Tick();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "GamePlayBackUp");
    EXPECT_EQ(MainMenuManager::modeIndex, 0);
    EXPECT_EQ(MainMenuManager::LevelNum, 0);
}

TEST_F(MainMenuManagerTest, AReturningPlayerOrASkippedTutorialStaysInTheMenuOnCardZero) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "shouldSkipCutScene on a first launch" : "tutorial done, back from a mode 8 level");
        // The level scene is registered here as well, so a wrong jump to the tutorial would really
        // load it and be seen. HeliMode is set so that the return from mode 8 to card 0 cannot be
        // put down to a locked mode.
        RegisterLevelScene();
        PlayerPrefs::SetInt("HeliMode", 1);
        MainMenuManager::modeIndex = 8;
        MainMenuManager& m = BuildMenu(/*firstLaunch*/ skip);
        // The flag is set after the menu is built but before its first tick, which is when the
        // menu acts on it and copies it to the static skipCutScene.
        m.shouldSkipCutScene = skip;
        Tick(2);
        EXPECT_NE(eng::SceneManager::GetActiveScene().name(), "GamePlayBackUp");
        EXPECT_EQ(MainMenuManager::skipCutScene, skip);
        EXPECT_EQ(MainMenuManager::modeIndex, 0);
        EXPECT_TRUE(Shown(m.modeHighligters[0]));
        EXPECT_FALSE(Shown(m.modeHighligters[8]));
        EXPECT_TRUE(Sent("Main Menu"));
        EXPECT_TRUE(eng::Application::screenNeverSleeps());
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenuManagerTest, ProgressThreeOpensFourLevelsAndSelectsTheFourth) {
    PlayerPrefs::SetInt("LevelsCompleted", 3);
    MainMenuManager& m = BuildMenu();
    Tick();
    // Progress counts finished levels while buttons count from 0, so a count of 3 opens buttons 0
    // to 3 and selects button 3, labelled "LEVEL 4". The children of a button are found by
    // position: 0 is the lock, 1 the label, 2 the mode 7 marker and 3 the highlight. Reordering
    // them breaks the grid.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.levelButtons[i]->interactable, i <= 3);
        EXPECT_EQ(ChildShown(m.levelButtons[i], 0), i > 3) << "lock";
        EXPECT_EQ(ChildShown(m.levelButtons[i], 3), i == 3) << "highlight";
        EXPECT_FALSE(ChildShown(m.levelButtons[i], 2)) << "mode 7 marker";
        EXPECT_EQ(m.levelButtons[i]->transform().GetChild(1)->gameObject().GetComponent<eng::Text>()->text,
                  "LEVEL " + std::to_string(i + 1));
    }
    EXPECT_EQ(MainMenuManager::LevelNum, 3);
    EXPECT_TRUE(Shown(m.selectBtnLevel));
    // Which of the three descriptions appears is not fixed, so the test accepts each of them.
    const std::string d = m.levelDescriptionText->text;
    EXPECT_TRUE(d == "one" || d == "two" || d == "three") << d;
}

TEST_F(MainMenuManagerTest, EachLevelButtonIsBoundOnceHoweverOftenTheGridRefreshes) {
    PlayerPrefs::SetInt("LevelsCompleted", 5);
    MainMenuManager& m = BuildMenu();
    Tick();
    // Together with the refresh at the start this makes three passes over the grid. A pass that
    // added its listener again would leave three on each button, and one tap would then select the
    // level three times.
    m.checkUnlockedLevels();
    m.checkUnlockedLevels();
    for (const auto& b : m.levelButtons) EXPECT_EQ(b->onClick.listenerCount(), 1);
    // Progress 5 put the highlight on button 5. Selecting another open level has to move it, not
    // add a second one.
    m.levelButtons[1]->Click();
    EXPECT_EQ(MainMenuManager::LevelNum, 1);
    EXPECT_TRUE(ChildShown(m.levelButtons[1], 3));
    EXPECT_FALSE(ChildShown(m.levelButtons[5], 3));
    m.levelButtons[7]->Click();  // locked: not interactable
    EXPECT_EQ(MainMenuManager::LevelNum, 1);
}

TEST_F(MainMenuManagerTest, AModeWithEveryLevelDoneLeavesItsLastLevelSelected) {
    // A count of 12 would select index 12, one past the last button, so the selection has to stop
    // at 11.
    PlayerPrefs::SetInt("LevelsCompletedMode05", 12);  // all twelve done: no "next" button exists
    MainMenuManager& m = BuildMenu();
    Tick();
    m.onSelectMode(5);
    EXPECT_EQ(MainMenuManager::LevelNum, 11);
    EXPECT_TRUE(ChildShown(m.levelButtons[11], 3));
    EXPECT_TRUE(m.levelButtons[11]->interactable);
}

TEST_F(MainMenuManagerTest, ModeSevenShowsItsMarkerOnlyOnPlayableButtonsAndModeTwoLocksTheGrid) {
    MainMenuManager& m = BuildMenu();
    Tick();
    m.onSelectMode(7);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(ChildShown(m.levelButtons[i], 2), i == 0) << i;
    EXPECT_TRUE(m.levelButtons[0]->interactable);
    EXPECT_FALSE(m.levelButtons[1]->interactable);

    // In mode 0 this progress would open five buttons. Finding them all locked shows that mode 2
    // does not borrow the count of another mode.
    PlayerPrefs::SetInt("LevelsCompleted", 4);
    m.onSelectMode(2);
    m.SelectMode();  // the racing mode keeps no progress: the grid refresh locks everything
    EXPECT_EQ(MainMenuManager::modeIndex, 2);
    EXPECT_TRUE(Shown(m.roadrushPanel));
    EXPECT_FALSE(Shown(m.levelPanel));
    for (const auto& b : m.levelButtons) EXPECT_FALSE(b->interactable);
    EXPECT_TRUE(ChildShown(m.levelButtons[0], 2)) << "a marker mode 7 showed stays until the menu reloads";
    EXPECT_TRUE(Sent("Roadrush Mode"));
}

TEST_F(MainMenuManagerTest, CardsSendTheirNamesAndTheSelectButtonSendsTheModeName) {
    struct Case { int card; const char* cardName; const char* selectName; };
    const Case cases[] = {{0, "Mode 0Selected", "Level Selection"},
                          {4, "Mode 4Selected", nullptr},
                          {6, "Mode 6Selected", nullptr}};
    MainMenuManager& m = BuildMenu();
    Tick();
    for (const Case& c : cases) {
        // Events are cleared for each case, because the check for modes 4 and 6 counts everything
        // captured: the one event left must be the card's own.
        eng::Analytics::ClearCaptured();
        m.onSelectMode(c.card);
        EXPECT_EQ(MainMenuManager::modeIndex, c.card);
        EXPECT_TRUE(Sent(c.cardName)) << c.cardName;
        m.SelectMode();
        EXPECT_TRUE(Shown(m.levelPanel));
        if (c.selectName) EXPECT_TRUE(Sent(c.selectName));
        else EXPECT_EQ(eng::Analytics::Captured().size(), 1u) << "modes 4 to 8 send nothing on select";
        m.LevelBack();
        EXPECT_FALSE(Shown(m.levelPanel));
    }
}

TEST_F(MainMenuManagerTest, CardThreeOpensItsPanelAndKeepsTheSelection) {
    MainMenuManager& m = BuildMenu();
    Tick();
    // Mode 5 is chosen first to give card 3 something to overwrite. While card 3 is highlighted
    // the select button is hidden, so the player cannot start mode 5 by mistake from under it.
    m.onSelectMode(5);
    ASSERT_TRUE(Shown(m.selectModeBtn));
    m.onSelectMode(3);
    EXPECT_EQ(MainMenuManager::modeIndex, 5);
    EXPECT_FALSE(Shown(m.selectModeBtn));
    EXPECT_TRUE(Shown(m.unlockAdvancedModePanel));
    EXPECT_TRUE(Shown(m.modeHighligters[3]));

    // The flag is written while the menu is running, so the card has to read it again at each
    // press. Even when unlocked, card 3 only opens the inner panel; modeIndex changes once the
    // card inside is chosen.
    PlayerPrefs::SetInt("AdvancedMode", 1);
    m.onSelectMode(3);
    EXPECT_TRUE(Shown(m.advancedModeSelection));
    EXPECT_EQ(MainMenuManager::modeIndex, 5);
    m.onSelectAdvancedMode();  // the jets-war card inside the advanced panel
    EXPECT_EQ(MainMenuManager::modeIndex, 3);
    EXPECT_TRUE(Shown(m.selectModeBtn));
}

TEST_F(MainMenuManagerTest, BuyingAModeNeedsTheWholePriceAndChangesNothingWhenShort) {
    struct Case { const char* name; int mode; const char* balanceKey; const char* flag; int price; int balance; bool bought; };
    const Case cases[] = {
        {"mode 8, exactly the price", 8, "DiamondsEarned", "HeliMode", 80, 80, true},
        {"mode 8, one short", 8, "DiamondsEarned", "HeliMode", 80, 79, false},
        {"mode 3, exactly the price", 3, "CashEarned", "AdvancedMode", 3000, 3000, true},
        {"mode 3, one short", 3, "CashEarned", "AdvancedMode", 3000, 2999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both balances start at zero and only the one under test is filled, so a price taken from
        // the wrong currency could not be paid.
        PlayerPrefs::SetInt("CashEarned", 0);
        PlayerPrefs::SetInt("DiamondsEarned", 0);
        PlayerPrefs::SetInt(c.balanceKey, c.balance);
        MainMenuManager& m = BuildMenu();
        Tick();
        m.onSelectMode(c.mode);
        eng::GameObject* unlockPanel = (c.mode == 8 ? m.unlockHeliModePanel : m.unlockAdvancedModePanel).get();
        EXPECT_TRUE(unlockPanel->activeSelf());
        if (c.mode == 8) m.UnlockHeliModeYes();
        else m.UnlockAdvancedModeYes();
        EXPECT_FALSE(unlockPanel->activeSelf());
        const auto& lockIcon = c.mode == 8 ? m.heliModeLockedIcon : m.advancedModeLockedIcon;
        // The whole price or nothing: 80 diamonds become 0, while 79 stay 79.
        EXPECT_EQ(PlayerPrefs::GetInt(c.balanceKey, -1), c.bought ? 0 : c.balance);
        EXPECT_EQ(PlayerPrefs::GetInt(c.flag, 0), c.bought ? 1 : 0);
        EXPECT_EQ(Shown(lockIcon), !c.bought);
        EXPECT_EQ(Shown(m.selectModeBtn), c.bought);
        EXPECT_EQ(Shown(m.purchasedSuccessfully), c.bought);
        EXPECT_EQ(Shown(m.insufficientCash), !c.bought);
        // Buying mode 8 also selects it, and a failed purchase leaves the menu on card 0, where it
        // started. Mode 3 is left out because its card leads to an inner panel before it changes
        // the selection.
        if (c.mode == 8) {
            EXPECT_EQ(MainMenuManager::modeIndex, c.bought ? 8 : 0);
        }
        // The balance is filled up to the price again first. At zero a second charge would fail
        // for lack of money and the check would prove nothing.
        if (c.bought) {
            // A second confirm (a stray tap while the panel fades) must not charge again.
            PlayerPrefs::SetInt(c.balanceKey, c.price);
            if (c.mode == 8) m.UnlockHeliModeYes();
            else m.UnlockAdvancedModeYes();
            EXPECT_EQ(PlayerPrefs::GetInt(c.balanceKey, -1), c.price);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenuManagerTest, TheFifthVideoOnCardOneOpensTheModeWithoutSelectingIt) {
    PlayerPrefs::SetInt("WatchVideoToUnlockMode", 4);
    StartAds();
    MainMenuManager& m = BuildMenu();
    Tick();
    EXPECT_EQ(m.WatchVideoCounterText->text, "4/5");
    // Mode 4 is selected first, so that a reward arriving seconds later can be seen to open mode 1
    // without taking the selection away from the player.
    m.onSelectMode(4);
    m.onSelectMode(1);
    EXPECT_FALSE(Shown(m.selectModeBtn));
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);  // the primary network's reward delay
    EXPECT_EQ(m.WatchVideoCounterText->text, "5/5");
    EXPECT_FALSE(Shown(m.WatchVideoTounlockModeBtn));
    EXPECT_EQ(PlayerPrefs::GetInt("SpaceShipWarMode", 0), 1);
    EXPECT_EQ(MainMenuManager::modeIndex, 4);
    net->ClearCalls();
    m.onSelectMode(1);  // open now: selects, and offers no further video
    EXPECT_EQ(MainMenuManager::modeIndex, 1);
    EXPECT_FALSE(net->Called("show"));
}

TEST_F(MainMenuManagerTest, ASecondVideoInsideTheFirstOnesRewardDelayStopsTheCountAtFive) {
    PlayerPrefs::SetInt("WatchVideoToUnlockMode", 4);
    StartAds();
    MainMenuManager& m = BuildMenu();
    Tick();
    m.WatchVideoToUnlockMode();
    ASSERT_TRUE(net->WatchToEnd());
    // One second is long enough for the next video to load but short of the reward delay. Both
    // rewards land later, on a count of 4, which would reach 6 if the second were not held at 5.
    RunFor(1.0);  // the first reward has not landed yet, so the card still offers a video
    m.WatchVideoToUnlockMode();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(4.0);
    EXPECT_EQ(PlayerPrefs::GetInt("WatchVideoToUnlockMode", 0), 5);
    EXPECT_EQ(m.WatchVideoCounterText->text, "5/5");
    EXPECT_EQ(PlayerPrefs::GetInt("SpaceShipWarMode", 0), 1);
}

TEST_F(MainMenuManagerTest, AVideoThatPaysOutAfterTheMenuIsGoneStillCounts) {
    PlayerPrefs::SetInt("WatchVideoToUnlockMode", 2);
    StartAds();
    MainMenuManager& m = BuildMenu();
    Tick();
    m.WatchVideoToUnlockMode();
    // The object is gone after the next tick, so m must not be used from here on. The reward
    // callback outlives the menu and has to raise the saved count from 2 to 3 without touching its
    // texts or panels.
    eng::Destroy(m.gameObject());
    Tick();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);
    EXPECT_EQ(PlayerPrefs::GetInt("WatchVideoToUnlockMode", 0), 3);
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(MainMenuManagerTest, NoVideoReadyShowsTheMatchingPanels) {
    MainMenuManager& m = BuildMenu();  // no ad manager at all
    Tick();
    m.onSelectMode(1);
    EXPECT_TRUE(Shown(m.videoNotAvailablePanel));
    // The panel is opened by hand, so that its closing afterwards is a real change and not just
    // its starting state.
    m.watchCoinAdPanel->SetActive(true);
    m.WatchVideoAdCoins();
    EXPECT_TRUE(Shown(m.failedPanel));
    EXPECT_FALSE(Shown(m.watchCoinAdPanel));
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1000);
}

TEST_F(MainMenuManagerTest, TheCoinAndDiamondVideosPayFiveHundredAndThirty) {
    StartAds();
    MainMenuManager& m = BuildMenu();
    Tick();
    m.WatchVideoAdCoins();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1500);
    EXPECT_EQ(m.CoinsText[0]->text, "1500");
    EXPECT_TRUE(Shown(m.successPanelCoins));
    RunFor(1.0);  // the next video loads
    m.WatchVideoAdDiamonds();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", 0), 80);
    EXPECT_TRUE(Shown(m.successPanelDiamonds));
}

TEST_F(MainMenuManagerTest, TheLevelButtonLoadsTheLevelInTheBackgroundWithAMovingBar) {
    RegisterLevelScene();
    // With no time budget the five steps of the level scene take a frame each, which leaves enough
    // frames to sample the bar as it moves.
    eng::SceneManager::SetBackgroundBudget(0);  // one builder step a frame
    MainMenuManager& m = BuildMenu();
    Tick();
    m.onSelectMode(6);
    m.SelectButtonLevel();
    m.SelectButtonLevel();  // a double tap starts one load, not two
    EXPECT_TRUE(Shown(m.loading));
    std::vector<float> bar;
    // The slider belongs to the menu, which goes away when the level takes over. The Ref then
    // turns null and ends the loop, whereas reading m.loadingBar again would reach into a
    // destroyed manager. It is tested again after Tick because that very frame may have swapped
    // the scenes.
    eng::Ref<eng::Slider> slider = m.loadingBar;
    for (int i = 0; i < 10 && slider; ++i) {
        Tick();
        if (slider) bar.push_back(slider->value());
    }
    ASSERT_GE(bar.size(), 3u);
    EXPECT_GT(bar[2], bar[0]) << "the bar follows the load's progress";
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "GamePlayBackUp");
    EXPECT_EQ(MainMenuManager::modeIndex, 6);
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(MainMenuManagerTest, NavigationWalksOneStepAtATime) {
    MainMenuManager& m = BuildMenu();
    Tick();
    // A name other than "Play" leaves the main menu showing, so this comes first, while there is
    // still a main menu to keep.
    m.onMainButtonClicked("Settings");
    EXPECT_TRUE(Shown(m.MainMenu));
    m.onMainButtonClicked("Play");
    EXPECT_TRUE(Shown(m.PlayerSelectionPanel));
    EXPECT_FALSE(Shown(m.MainMenu));
    m.Play();
    EXPECT_TRUE(Shown(m.ModeSelection));
    EXPECT_FALSE(Shown(m.PlayerSelectionPanel));
    m.ModeBack();
    EXPECT_TRUE(Shown(m.PlayerSelectionPanel));
    m.onPlayerBack();
    EXPECT_TRUE(Shown(m.MainMenu));
    m.OnSpinAndWinBtnClick();
    EXPECT_TRUE(Shown(m.fortuneWheel));
    m.OnSpinAndWinBackClick();
    EXPECT_TRUE(Shown(m.MainMenu));
}

}  // namespace
}  // namespace game::test
