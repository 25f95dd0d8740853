// Level start, the HUD and scoring: what the player sees when a level opens and after each kill.
#include "game/levelflow/LevelController.h"
#include "game/levelflow/LevelSceneFixture.h"

namespace game::test {
namespace {

using eng::PlayerPrefs;
using eng::ProgressionStatus;

// Scoring is driven by calling the manager's kill, damage and mission methods directly on a level
// opened by LoadLevel, then reading the result from the HUD texts, the saved preferences and the
// captured analytics events. LoadLevel takes a mode and a zero-based level. Panels and endings
// come after a delay, so the tests run the clock before looking at them. Objects a test needs
// beyond the fixture's scene are created after LoadLevel and assigned to the manager before the
// call that uses them.
class MainManagerTest : public LevelSceneTest {};

TEST_F(MainManagerTest, AReturningPlayerSeesOnlyTheirCharactersPowersAndTheLevelsCounters) {
    struct Case {
        int character;
        int shownSet;  // -1: none
    };
    // Characters 0, 2 and 4 each own the set with their index. Character 5 lies past the five
    // sets, so -1 matches no index and every set must be hidden.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 4}, Case{5, -1}}) {
        // The choice is made before the level loads, as the buttons are checked straight after
        // loading.
        PlayerSelection::selectedPlayerIndex = c.character;
        MainManager& mm = LoadLevel(0, 3);
        const std::vector<eng::Ref<eng::GameObject>>* sets[] = {&mm.powerBtns_Player1, &mm.powerBtns_Player2,
                                                                 &mm.powerBtns_Player3, &mm.powerBtns_Player4,
                                                                 &mm.powerBtns_Player5};
        for (int s = 0; s < 5; ++s)
            for (auto& b : *sets[s]) EXPECT_EQ(Shown(b), s == c.shownSet) << "character " << c.character << " set " << s;
        EXPECT_FALSE(Shown(mm.BlackScreen));
        // Level index 3 is shown to the player as level 4 and asks for 4000 points.
        EXPECT_EQ(mm.scoreText->text, "0 / 4000");
        EXPECT_EQ(mm.levelNumberText->text, "LEVEL 4");
        EXPECT_EQ(mm.coinsText->text, "500") << "a missing coin balance reads as 500 in the level";
        EXPECT_EQ(mm.diamondsText->text, "0");
    }
}

TEST_F(MainManagerTest, TheStartEventIsNamedByModeWithTheZeroBasedLevel) {
    struct Case {
        int mode, level;
        const char* name;
    };
    // Modes 0 and 3 have names of their own that carry the level. The other two rows give the mode
    // number alone, so level 2 of mode 1 does not appear in "Mode 1 Started".
    for (Case c : {Case{0, 0, "Level Based 0 Started"}, Case{3, 4, "Level War Mode 4 Started"},
                   Case{1, 2, "Mode 1 Started"}, Case{7, 9, "Mode 7 Started"}}) {
        // The check compares the whole list, so start events from the previous case have to be
        // gone before this level loads.
        eng::Analytics::ClearCaptured();
        LoadLevel(c.mode, c.level);
        EXPECT_EQ(Events(ProgressionStatus::Start), std::vector<std::string>{c.name});
    }
}

TEST_F(MainManagerTest, EachKillAddsItsPointsAndCoins) {
    struct Case {
        // A pointer to member lets one loop drive three different kill methods through the same
        // checks.
        void (MainManager::*kill)();
        int points;
        const char* what;
    };
    for (Case c : {Case{&MainManager::EnemyKilled, 500, "enemy"}, Case{&MainManager::MummyKilled, 50, "mummy"},
                   Case{&MainManager::CarDestroyed, 200, "car"}}) {
        // Coins are saved between levels, so without a fresh store the second case would start
        // from 700 instead of 500.
        PlayerPrefs::Close();
        // Level index 11 needs 12000 points, and two kills bring 1000 at most, so the level cannot
        // complete while the coins are being counted.
        MainManager& mm = LoadLevel(0, 11);
        (mm.*c.kill)();
        (mm.*c.kill)();
        EXPECT_EQ(mm.pointsScored, 2 * c.points) << c.what;
        EXPECT_EQ(mm.scoreText->text, std::to_string(2 * c.points) + " / 12000") << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), 500 + 200) << c.what << ": coins start from the level's 500";
        EXPECT_EQ(mm.coinsText->text, "700") << c.what;
    }
}

TEST_F(MainManagerTest, TheControlsTutorialPaysNoKill) {
    // A new player's first run: the sparring robot or a car brought down there scores nothing,
    // pays no coins and shows no kill pop-up; the same kills in a normal level pay.
    struct Case {
        bool tutorialDone;
        int points, cash;
    };
    // The tutorial row expects -1, the fallback for a missing key, so no coins were even written.
    // The normal row adds 500 + 200 points, and two kills at 100 coins each on top of 500.
    for (Case c : {Case{false, 0, -1}, Case{true, 700, 500 + 200}}) {
        PlayerPrefs::Close();
        MainManager& mm = LoadLevel(0, 0, c.tutorialDone);
        mm.enemyKilledText = eng::GameObject::Create("EnemyKilledPopUp");
        // The pop-up starts hidden, so seeing it later can only come from a kill.
        mm.enemyKilledText->SetActive(false);
        mm.EnemyKilled();
        mm.CarDestroyed();
        RunFor(1.5);  // past the completion routine's first wait
        EXPECT_EQ(mm.pointsScored, c.points) << (c.tutorialDone ? "normal level" : "tutorial");
        EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", -1), c.cash) << (c.tutorialDone ? "normal level" : "tutorial");
        EXPECT_EQ(Shown(mm.enemyKilledText), c.tutorialDone);
        EXPECT_FALSE(mm.isPlayed) << "no kill ends the first level";
    }
}

TEST_F(MainManagerTest, TheJetModeCompletesOnTheLastJetWithThePointsShort) {
    eng::GameObject* wave = nullptr;
    MainManager& mm = LoadLevel(1, 0);
    wave = &eng::GameObject::Create("JetLevel0");
    auto& jets = wave->AddComponent<LevelController>();
    // Three entries in the wave list mean three jets to bring down; the jets themselves are never
    // touched, only the count matters.
    for (int i = 0; i < 3; ++i) jets.enemyWaves.push_back(eng::GameObject::Create("Jet"));
    mm.airPlanes = {eng::Ref<eng::GameObject>(wave)};
    mm.JetDestroyed();
    mm.JetDestroyed();
    // The pause after two of three jets gives an early completion time to show itself before the
    // third is reported.
    RunFor(1.5);
    EXPECT_FALSE(mm.isPlayed);
    mm.JetDestroyed();
    RunFor(6.2);
    EXPECT_TRUE(Shown(mm.CompletedPanel)) << "three jets of three waves, 0 of 1000 points";
    EXPECT_EQ(mm.pointsScored, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsCompletedMode01"), 1);
}

TEST_F(MainManagerTest, AJetInALevelWithoutJetWavesCountsForCoinsOnly) {
    MainManager& mm = LoadLevel(0, 4);
    mm.JetDestroyed();
    RunFor(1.5);
    EXPECT_FALSE(mm.isPlayed);
    EXPECT_EQ(mm.jetsDestroyed, 1);
    // One jet pays 100 coins on top of the level's 500, even though no wave counts it.
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), 600);
}

TEST_F(MainManagerTest, TheCarsHealthRunningOutFailsTheLevel) {
    MainManager& mm = LoadLevel(0, 0);
    mm.ReducePlayerHealth(60);
    EXPECT_FLOAT_EQ(mm.PlayerHealthObj->value(), 40);
    // This wait is longer than the 3.2 s in which the failed panel appears below, so a failure
    // wrongly started at 40 health would be seen here.
    RunFor(3.5);
    EXPECT_FALSE(Shown(mm.failedPanel));
    mm.ReducePlayerHealth(40);
    RunFor(3.2);
    EXPECT_TRUE(Shown(mm.failedPanel));
    EXPECT_EQ(Events(ProgressionStatus::Fail), std::vector<std::string>{"Level 0 Failed"});
}

TEST_F(MainManagerTest, ACarGiversMissionAlwaysTransformsAndNextMissionResetsTheLine) {
    MainManager& mm = LoadLevel(0, 0);
    mm.missionsObj = eng::GameObject::Create("Missions");
    // The bus state turns into the car form on acceptance, so the value stored by the offer is not
    // the form the player ends up in.
    mm.state = playerstate::bus;  // what a giver marked as car writes
    mm.pointsToScoreMissionMode = 1500;
    mm.acceptMission();
    EXPECT_EQ(TransformHandler::instance->currentState, playerstate::car);
    EXPECT_TRUE(Shown(TransformHandler::instance->robotToCar));
    EXPECT_EQ(mm.scoreText->text, "0/1500");
    // The givers are hidden a moment after acceptance rather than within the call.
    RunFor(0.4);
    EXPECT_FALSE(Shown(mm.missionsObj));
    mm.NextMission();
    EXPECT_EQ(mm.scoreText->text, "GetMission");
    // With no mission running the target is put out of reach: at 500 points an enemy it would take
    // two million kills.
    EXPECT_EQ(mm.pointsToScoreMissionMode, 1000000000);
    EXPECT_TRUE(Shown(mm.missionsObj));
}

TEST_F(MainManagerTest, AMissionCompletesOnItsOwnTargetAndPaysOnce) {
    // The level asks for 12000 points and the mission for 1000, so two enemies at 500 finish the
    // mission and leave the level open.
    MainManager& mm = LoadLevel(0, 11);
    mm.completePanelMissionMode = eng::GameObject::Create("MissionDone");
    mm.completePanelMissionMode->SetActive(false);
    mm.state = playerstate::robot;
    mm.pointsToScoreMissionMode = 1000;
    mm.acceptMission();
    mm.EnemyKilled();
    mm.EnemyKilled();
    RunFor(3.2);
    EXPECT_TRUE(Shown(mm.completePanelMissionMode));
    // The starting 500, two kills at 100 each, and 1000 for the mission. A second payment during
    // the frames run above would show up in this sum.
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), 500 + 200 + 1000);
    EXPECT_EQ(Count(Events(ProgressionStatus::Complete), "Mission Mode Completed"), 1);
}

}  // namespace
}  // namespace game::test
