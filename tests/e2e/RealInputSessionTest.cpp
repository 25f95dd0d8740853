// A new player's first session played only by pushed keys, mouse moves and clicks, from where
// the game really puts the player (after the aeroplane and the sky dive): the controls tutorial,
// a level won with the power keys and the power buttons, the car driven down a road by W, the
// bus driven, pause and resume by Esc, and a character bought in the menu by clicks on its
// buttons as drawn.
#include "RealInputSession.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/combat/PowersHandler.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using eng::PlayerPrefs;
using game::MainManager;
using game::TransformHandler;

class FirstSessionByHand : public e2e::RealSessionTest {};

bool Has(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; });
}

TEST_F(FirstSessionByHand, TheTutorialIsPlayedByKeysAndTheMouseAndEndsInTheMenu) {
    // A first launch goes from the splash into the tutorial; each hint is answered with the
    // input it asks for: fire by its key, the look by moving the mouse, the move by D.
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 15.0)) << "the tutorial never loaded";
    MainManager* mm = MainManager::instance;
    std::set<std::string> answered;
    bool shotHint = false;
    const bool backInMenu = RunUntil(
        [&] {
            if (SceneName() == "MAINMENU") return game::MainMenuManager::instance != nullptr;
            if (!MainManager::instance || MainManager::instance != mm) return false;
            const std::string hint = ShownTutorialHint();
            if (Has(hint, {"fire", "attack", "ctrl"})) {
                if (!shotHint) {
                    RunFor(1.0);  // the hint types itself in
                    shotHint = Screenshot("realinput-tutorial-hint");
                }
                HoldKey("left ctrl", 0.5);
                answered.insert("fire");
            } else if (Has(hint, {"look", "mouse", "swipe"})) {
                for (int i = 0; i < 20; ++i) {
                    MouseMoveBy({8, 0});
                    Tick();
                }
                answered.insert("look");
            } else if (Has(hint, {"move", "stick", "walk", "steer", "press d"})) {
                HoldKey("d", 0.5);
                answered.insert("move");
            } else if (Has(hint, {"fight", "defeat", "enemy", "destroy", "power"})) {
                FightNearestByHand(20.0);
                answered.insert("fight");
            }
            return false;
        },
        120.0);
    ASSERT_TRUE(backInMenu) << "the tutorial did not end in the menu; hint showing: \"" << ShownTutorialHint() << "\"";
    for (const char* lesson : {"fire", "look", "move"}) EXPECT_TRUE(answered.count(lesson)) << lesson << " was never asked";
    EXPECT_TRUE(shotHint);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialLevel", 0), 1);
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 5.0));
    EXPECT_TRUE(Screenshot("realinput-tutorial-menu"));
}

TEST_F(FirstSessionByHand, TheFirstLevelIsWonWithThePowerKeysAndThePowerButtons) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    MainManager* mm = MainManager::instance;
    const int coins = PlayerPrefs::GetInt("CashEarned", 0), gems = PlayerPrefs::GetInt("DiamondsEarned", 0);
    EXPECT_TRUE(Screenshot("realinput-level-start"));
    // The first power answers its button as drawn and its key, whatever the fight needs later
    // (a lucky first spin may win the level alone).
    const auto* handler = TransformHandler::instance->Robot->GetComponent<game::PowersHandler>();
    ASSERT_TRUE(handler);
    ASSERT_FALSE(mm->powerBtns_Player1.empty());
    ASSERT_TRUE(Click(*mm->powerBtns_Player1[0]));
    // The power's clip flags itself a frame or two after the press.
    EXPECT_TRUE(RunUntil([handler] { return handler->isPerformingPower; }, 0.5))
        << "a click on the first power button started no power";
    RunFor(3.5);
    PressKey("1");
    EXPECT_TRUE(RunUntil([handler] { return handler->isPerformingPower; }, 0.5)) << "key 1 started no power";
    RunFor(3.5);
    // A new player may need a second try: a lost first try is restarted from LEVEL FAILED by a click.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int round = 0; round < 40 && !mm->isPlayed && !mm->isFailed; ++round)
            if (!FightNearestByHand(25.0)) Tick();
        if (!mm->isFailed || attempt == 1) break;
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/failedPanel/Card/Restart"); }, 8.0));
        RunFor(0.5);
        ASSERT_TRUE(Click("PanelCanvas/failedPanel/Card/Restart"));
        ASSERT_TRUE(RunUntil([mm] { return MainManager::instance && MainManager::instance != mm; }, 20.0));
        mm = MainManager::instance;
        ASSERT_NO_FATAL_FAILURE(ClickStartAfterLanding());
    }
    ASSERT_TRUE(RunUntil([mm] { return mm->CompletedPanel && mm->CompletedPanel->activeInHierarchy(); }, 10.0))
        << "points " << mm->pointsScored << " of " << mm->CurrentTarget() << (mm->isFailed ? ", the level was lost" : "");
    EXPECT_TRUE(Screenshot("realinput-level-won"));
    EXPECT_GT(powersUsed.started, 0) << "no power started from " << powersUsed.total() << " presses and clicks";
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsCompleted", 0), 1);
    EXPECT_GE(PlayerPrefs::GetInt("CashEarned", 0), coins + 500);
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", 0), gems + 10);
    // The completion screen's main choice by its key: the next level loads.
    PressKey("return");
    EXPECT_TRUE(RunUntil([] { return MainManager::instance && game::MainMenuManager::LevelNum == 1; }, 20.0));
}

// The city's roads lie every 100 m along both axes, 14 m wide, with 4 m of sidewalk each side.
float OffStreet(float v) { return std::fabs(v - std::round(v / 100.0f) * 100.0f); }
constexpr float kHalfRoad = 7.0f, kHalfStreet = 11.0f;

TEST_F(FirstSessionByHand, TheCarDrivesFiftyMetresDownTheRoadByW) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    TransformHandler* th = TransformHandler::instance;
    ASSERT_NO_FATAL_FAILURE(SwitchTo("c", game::playerstate::car));
    const eng::Transform& car = th->Car->transform();
    const eng::Vec3 start = car.position();
    ASSERT_TRUE(OffStreet(start.x) < kHalfRoad || OffStreet(start.z) < kHalfRoad)
        << "the car is not on a road: " << start.x << ", " << start.z;
    // Down the road it stands on, the way its nose points more, steering by A and D as needed.
    const bool alongX = OffStreet(start.z) < kHalfRoad;
    const eng::Vec3 f = Flat(car.forward());
    const float way = (alongX ? f.x : f.z) >= 0 ? 1.0f : -1.0f;
    const eng::Vec3 goal = alongX ? eng::Vec3{start.x + way * 80.0f, start.y, std::round(start.z / 100.0f) * 100.0f}
                                  : eng::Vec3{std::round(start.x / 100.0f) * 100.0f, start.y, start.z + way * 80.0f};
    const bool drove = RunUntil(
        [&] {
            std::set<std::string> keys = SteerKeysToward(car.position(), car.forward(), goal);
            keys.insert("w");
            HoldOnly(keys);
            return FlatDistance(car.position(), start) >= 50.0f;
        },
        15.0);
    HoldOnly({});
    const eng::Vec3 end = car.position();
    EXPECT_TRUE(drove) << "W drove the car " << FlatDistance(end, start) << " m in 15 s";
    EXPECT_LT(alongX ? OffStreet(end.z) : OffStreet(end.x), kHalfStreet) << "the car left the street at " << end.x << ", " << end.z;
    EXPECT_GT(std::fabs(alongX ? end.x - start.x : end.z - start.z), 40.0f) << "the car went across the road, not down it";
    EXPECT_GT(end.y, 0.0f) << "the car is sunk into the road";
    EXPECT_LT(end.y, 1.0f) << "the car hangs above the road";
    EXPECT_TRUE(Screenshot("realinput-car-driven"));
}

TEST_F(FirstSessionByHand, TheBusDrivesByW) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    TransformHandler* th = TransformHandler::instance;
    ASSERT_NO_FATAL_FAILURE(SwitchTo("b", game::playerstate::bus));
    const eng::GameObject* bus = th->CurrentBus();
    ASSERT_TRUE(bus);
    const eng::Vec3 start = bus->transform().position();
    const bool drove = HoldKeyUntil("w", [&] { return FlatDistance(bus->transform().position(), start) >= 25.0f; }, 10.0);
    const eng::Vec3 end = bus->transform().position();
    EXPECT_TRUE(drove) << "W drove the bus " << FlatDistance(end, start) << " m in 10 s";
    EXPECT_GT(end.y, 0.0f) << "the bus is sunk into the road";
    EXPECT_LT(end.y, 1.5f) << "the bus hangs above the road";
    EXPECT_TRUE(Screenshot("realinput-bus-driven"));
}

TEST_F(FirstSessionByHand, EscPausesTheLevelAndEscResumesIt) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    MainManager* mm = MainManager::instance;
    RunFor(1.0);
    PressKey("escape");
    ASSERT_TRUE(mm->pausePanel->activeInHierarchy()) << "Esc pauses";
    EXPECT_LT(eng::Time::timeScale, 0.001f);
    const double pausedAt = eng::Time::time;
    RunFor(1.0);
    EXPECT_NEAR(eng::Time::time, pausedAt, 1e-3) << "game time stands still behind PAUSED";
    EXPECT_TRUE(Screenshot("realinput-paused"));
    PressKey("escape");
    RunFor(0.5);
    EXPECT_FALSE(mm->pausePanel->activeInHierarchy()) << "Esc on PAUSED resumes";
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
    EXPECT_GT(eng::Time::time, pausedAt + 0.3) << "game time runs again";
}

TEST_F(FirstSessionByHand, ThePauseButtonAndResumeWorkByTheMouse) {
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    MainManager* mm = MainManager::instance;
    RunFor(1.0);
    ASSERT_TRUE(Click("HudCanvas/PauseButton"));
    ASSERT_TRUE(mm->pausePanel->activeInHierarchy());
    EXPECT_LT(eng::Time::timeScale, 0.001f);
    const double pausedAt = eng::Time::time;
    RunFor(1.0);
    EXPECT_NEAR(eng::Time::time, pausedAt, 1e-3) << "game time stands still behind PAUSED";
    ASSERT_TRUE(Click("PanelCanvas/pausePanel/Card/Resume"));
    RunFor(0.5);
    EXPECT_FALSE(mm->pausePanel->activeInHierarchy());
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
    EXPECT_GT(eng::Time::time, pausedAt + 0.3) << "game time runs again";
}

TEST_F(FirstSessionByHand, ACharacterAndTheAdvancedModesAreBoughtByClicksOnTheButtonsAsDrawn) {
    PlayerPrefs::SetInt("CashEarned", 9000);
    ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
    EXPECT_TRUE(Click("MainMenu/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Active("PlayerSelectionPanel/RightButton"); }, 3.0));
    EXPECT_TRUE(Click("PlayerSelectionPanel/RightButton"));  // the second robot: for sale
    RunFor(0.5);
    EXPECT_FALSE(Active("PlayerSelectionPanel/NextButton")) << "a robot for sale cannot be played yet";
    EXPECT_TRUE(Screenshot("realinput-store-robot"));
    ASSERT_TRUE(Click("PlayerSelectionPanel/BuyByCoins"));
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 6000);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockPlayer1", 0), 1);
    ASSERT_TRUE(RunUntil([] { return Active("PlayerSelectionPanel/PurchasedPanel/Box/OkButton"); }, 3.0));
    EXPECT_TRUE(Click("PlayerSelectionPanel/PurchasedPanel/Box/OkButton"));
    ASSERT_TRUE(RunUntil([] { return Active("PlayerSelectionPanel/NextButton"); }, 3.0)) << "the bought robot can be played";
    EXPECT_TRUE(Click("PlayerSelectionPanel/NextButton"));

    ASSERT_TRUE(RunUntil([] { return Active("ModeSelection/ModeCard3"); }, 3.0));
    EXPECT_TRUE(Click("ModeSelection/ModeCard3"));
    ASSERT_TRUE(RunUntil([] { return Active("UnlockAdvancedModePanel/Box/YesButton"); }, 3.0));
    EXPECT_TRUE(Click("UnlockAdvancedModePanel/Box/YesButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("AdvancedMode", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1000);
    ASSERT_TRUE(RunUntil([] { return Active("PurchasedSuccessfully/Box/OkButton"); }, 3.0));
    EXPECT_TRUE(Click("PurchasedSuccessfully/Box/OkButton"));
    RunFor(0.5);
    EXPECT_FALSE(Active("PurchasedSuccessfully"));
    EXPECT_EQ(game::PlayerSelection::selectedPlayerIndex, 1);
}

}  // namespace
