// The end of a run: the completion routine and its reward, saved progress, the rating prompt,
// the tutorial's end, failure, pause and the navigation buttons with their ad rule.
#include "game/levelflow/LevelSceneFixture.h"
#include "game/levelflow/gameOverScript.h"

#include <algorithm>

namespace game::test {
namespace {

using eng::PlayerPrefs;
using eng::ProgressionStatus;

// Runs whole levels to their end and checks screens, time scale, saved progress, analytics events
// and ad calls together. A win goes from the kill that reaches the target through a one-second
// wait and a five-second celebration to the completed screen; a failure shows its screen after
// three seconds. Both screens stop scaled time, and whichever ending starts first decides the run.
// Mode, level and tutorial state must be in place before the scene loads, and a reload replaces
// the MainManager, so references to the old one expire.
class LevelEndTest : public LevelSceneTest {
protected:
    /// Kills enemies until the target is reached, then waits out the 6 s celebration.
    void WinLevel(MainManager& mm) {
        while (mm.pointsScored < mm.CurrentTarget()) mm.EnemyKilled();
        // One second of waiting plus five of celebration, with 0.2 s to spare.
        RunFor(6.2);
    }
};

// The first routine ends at 6 s and the second, started at 0.5 s, would end at 6.5 s. The test
// runs 7 s in all, so a second payment or event would have shown up.
TEST_F(LevelEndTest, TwoKillsReachingTheTargetTogetherPayOnceAndShowOneScreen) {
    MainManager& mm = LoadLevel(0, 2);
    // The stored count equals the level's zero-based index, so finishing level 2 raises it to 3.
    PlayerPrefs::SetInt("LevelsCompleted", 2);
    PlayerPrefs::SetInt("CashEarned", 0);
    PlayerPrefs::SetInt("DiamondsEarned", 0);
    mm.pointsScored = 2600;
    mm.EnemyKilled();  // 3100 >= 3000
    RunFor(0.5);
    mm.EnemyKilled();  // a second routine, started inside the first one's wait
    RunFor(1.0);
    EXPECT_TRUE(Shown(mm.victoryCelebration));
    EXPECT_FALSE(Shown(mm.CompletedPanel)) << "the screen waits for the 5 s celebration";
    RunFor(5.5);
    EXPECT_TRUE(Shown(mm.CompletedPanel));
    EXPECT_EQ(eng::Time::timeScale, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelsCompleted"), 3);
    // The level reward is 500 * 2 + 500 = 1500 for index 2; each kill adds its 100 at once, even
    // the one made after the target was reached.
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), 200 + 1500) << "two kills of 100 and one reward of 1500";
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned"), 10);
    EXPECT_EQ(mm.rewardText->text, "1500");
    EXPECT_EQ(mm.diamondsRewardTxt->text, "10");
    EXPECT_EQ(Count(Events(ProgressionStatus::Complete), "Level 2 Completed"), 1);
    EXPECT_EQ(MainManager::CompletedCounter, 1);
}

// Each case gives the winning and the losing event in a set order and spacing. Whichever comes
// first must settle the screen, the events, the reward and the progress.
TEST_F(LevelEndTest, ARunEndsOneWayWhateverComesAfterTheWinningKillOrTheFirstBlow) {
    enum class What { WinningKill, Death, Hazard, CarWrecked };
    struct Step {
        double at;  // seconds after the first step
        What what;
    };
    struct Case {
        const char* story;
        std::vector<Step> steps;
        bool won;
    };
    const Case cases[] = {
        {"the robot dies half a second after the winning kill", {{0, What::WinningKill}, {0.5, What::Death}}, true},
        {"the winning kill and the death in one frame", {{0, What::WinningKill}, {0, What::Death}}, true},
        {"a wreck rolls into a hazard during the celebration", {{0, What::WinningKill}, {3, What::Hazard}}, true},
        {"an enemy car finishes the car during the celebration", {{0, What::WinningKill}, {2, What::CarWrecked}}, true},
        {"a kill reaches the target a second after the death", {{0, What::Death}, {1, What::WinningKill}}, false},
        {"a kill reaches the target just before the failed screen", {{0, What::Hazard}, {2.9, What::WinningKill}}, false},
        {"the death and then the winning kill in one frame", {{0, What::Death}, {0, What::WinningKill}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        PlayerPrefs::Close();
        eng::Analytics::ClearCaptured();
        MainManager& mm = LoadLevel(0, 0);
        PlayerPrefs::SetInt("CashEarned", 0);
        eng::GameObject& hazard = MakeObject("Hazard");
        hazard.AddComponent<gameOverScript>();
        // One kill is worth 500 points, so a single WinningKill reaches the target exactly.
        mm.pointsScored = mm.CurrentTarget() - 500;
        bool celebrated = false;
        double now = 0;
        for (const Step& s : c.steps) {
            // Steps with the same time run without a Tick between them and so share a frame. The
            // small epsilon absorbs rounding in the summed sixtieths, which could otherwise add a
            // frame: 0.5 s has to be 30 frames.
            for (; now + 1e-9 < s.at; now += 1.0 / 60.0) {
                Tick();
                celebrated |= Shown(mm.victoryCelebration);
            }
            // Failure is reached by three routes: a direct call, the hazard's wheel message and
            // damage to the player's health. All of them have to respect an ending already under
            // way.
            switch (s.what) {
                case What::WinningKill: mm.EnemyKilled(); break;
                case What::Death: mm.LevelFailed(); break;
                case What::Hazard: hazard.SendMessage("OnWheelHit"); break;
                case What::CarWrecked: mm.ReducePlayerHealth(150); break;
            }
        }
        // Nine seconds outlast either ending even from the latest step: a win wrongly begun at 2.9
        // s would need until 8.9 s to show its screen.
        for (int i = 0; i < 9 * 60; ++i) {
            Tick();
            // Sampled every frame, because a celebration that came and went would be missed by a
            // check at the end.
            celebrated |= Shown(mm.victoryCelebration);
        }
        EXPECT_EQ(Shown(mm.CompletedPanel), c.won);
        EXPECT_EQ(celebrated, c.won) << "VICTORY! shows only for a won level";
        EXPECT_EQ(Shown(mm.failedPanel), !c.won);
        EXPECT_EQ(Events(ProgressionStatus::Complete).size(), c.won ? 1u : 0u);
        EXPECT_EQ(Events(ProgressionStatus::Fail).empty(), c.won);
        // Every case contains one kill, and its 100 is kept even when it comes after the death;
        // level 0 adds 500 for a win.
        EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), c.won ? 100 + 500 : 100) << "the reward is paid for a win only";
        EXPECT_EQ(PlayerPrefs::GetInt("LevelsCompleted", 0), c.won ? 1 : 0);
        EXPECT_EQ(eng::Time::timeScale, 0.0f) << "either result screen stops the game";
    }
}

// The stored value becomes the level index plus one, but only if that is higher: level 3 with 7
// stored stays at 7, level 7 with 7 stored gives 8, and level 1 with 0 stored gives 2. Finishing
// level 5 unlocks the player in mode 0 but not in mode 4.
TEST_F(LevelEndTest, ProgressAndUnlocksFollowTheModeAndNeverLowerOrSkip) {
    struct Case {
        int mode, level, stored;
        const char* key;
        int expected;
        bool unlocksFifth;
    };
    const Case cases[] = {
        {0, 3, 7, "LevelsCompleted", 7, false},   {0, 7, 7, "LevelsCompleted", 8, false},
        {0, 5, 5, "LevelsCompleted", 6, true},    {4, 5, 5, "LevelsCompletedMode04", 6, false},
        {3, 0, 0, "LevelsCompleted1", 1, false},  {8, 1, 0, "LevelsCompletedMode08", 2, false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::Close();
        // The scene reads these while loading, and the tutorial key keeps the run from being
        // treated as a first play.
        MainMenuManager::modeIndex = c.mode;
        MainMenuManager::LevelNum = c.level;
        PlayerPrefs::SetInt("TutorialLevel", 1);
        PlayerPrefs::SetInt(c.key, c.stored);
        eng::SceneManager::LoadScene("TestLevel");
        Tick(2);
        // Called directly, this applies the result at once, without the wait and celebration.
        MainManager::instance->LevelCompletedCustom();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.expected) << "mode " << c.mode << " level " << c.level;
        EXPECT_EQ(PlayerPrefs::HasKey("UnlockPlayer4"), c.unlocksFifth) << "mode " << c.mode << " level " << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), 500 * c.level + 500) << "a completion adds to a missing balance as 0";
    }
}

// The reward follows the usual formula, 500 * 1 + 500 = 1000. The loop looks for progress under
// mode 0's key and the neighbouring key spellings, so a write to the wrong mode would be noticed
// too.
TEST_F(LevelEndTest, TheRacingModePaysButKeepsNoProgress) {
    MainManager& mm = LoadLevel(2, 1);
    mm.LevelCompletedCustom();
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned"), 1000);
    for (const char* key : {"LevelsCompleted", "LevelsCompletedMode01", "LevelsCompleted1", "LevelsCompletedMode02"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

// The counter is static and survives the reload after each win. It returns to 0 on the sixth
// completion, so the seventh leaves it at 1 and shows no prompt.
TEST_F(LevelEndTest, EverySixthCompletionAsksForARatingAndTheSeventhDoesNot) {
    for (int completion = 1; completion <= 7; ++completion) {
        MainManager& mm = LoadLevel(0, 0);
        WinLevel(mm);
        ASSERT_TRUE(Shown(mm.CompletedPanel)) << "completion " << completion;
        EXPECT_EQ(Shown(mm.rateUsPanel), completion == 6) << "completion " << completion;
        EXPECT_EQ(MainManager::CompletedCounter, completion == 6 ? 0 : completion % 6) << "completion " << completion;
        mm.Restart();
        Tick(2);
        net->Close();  // the restart's interstitial: the level reloads once the player closes it
        Tick(2);
    }
}

TEST_F(LevelEndTest, TheTutorialsEndGoesHomeWithoutRewardAndIsNeverShownAgain) {
    MainManager& mm = LoadLevel(0, 0, /*tutorialDone*/ false);
    EXPECT_EQ(mm.CurrentTarget(), 1000) << "the tutorial's own target";
    EXPECT_FALSE(Shown(mm.objectivePanel));
    for (auto* set : {&mm.powerBtns_Player1, &mm.powerBtns_Player2, &mm.powerBtns_Player5})
        for (auto& b : *set) EXPECT_FALSE(Shown(b));
    EXPECT_TRUE(Events(ProgressionStatus::Start).empty()) << "the tutorial sends no start event";
    // Starts the completion routine itself, so the result does not depend on reaching the
    // tutorial's target of 1000.
    mm.StartCoroutine(mm.LevelCompleted());
    RunFor(6.2);
    Tick(2);
    EXPECT_TRUE(PlayerPrefs::HasKey("TutorialLevel"));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
    EXPECT_FALSE(PlayerPrefs::HasKey("CashEarned")) << "no reward for the tutorial";
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelsCompleted"));
}

// Refusal needs both a missing tutorial key and no skipped cutscene. Setting the skip flag alone
// makes the same manager accept the pause.
TEST_F(LevelEndTest, PauseIsRefusedInTheTutorialOnly) {
    MainManager& tutorial = LoadLevel(0, 0, false);
    tutorial.Pause();
    EXPECT_FALSE(Shown(tutorial.pausePanel));
    EXPECT_EQ(eng::Time::timeScale, 1.0f);

    MainMenuManager::skipCutScene = true;  // a skipped cutscene counts as a returning player
    tutorial.Pause();
    EXPECT_TRUE(Shown(tutorial.pausePanel));
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0.00001f) << "pause slows time almost to a stop, not to 0";
    tutorial.Resume();
    EXPECT_FALSE(Shown(tutorial.pausePanel));
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
}

// Accepting a pause here would be harmful because Resume sets the time scale back to 1 and the
// game would run on behind the result. The last second of frames checks that the refused call
// leaves no delayed effect.
TEST_F(LevelEndTest, AResultScreenCannotBePausedAndKeepsTheGameStopped) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "level complete" : "level failed");
        MainManager& mm = LoadLevel(0, 0);
        if (won) WinLevel(mm);
        else {
            mm.LevelFailed();
            // The failed screen comes three seconds after the failure.
            RunFor(3.2);
        }
        ASSERT_TRUE(Shown(won ? mm.CompletedPanel : mm.failedPanel));
        mm.Pause();
        EXPECT_FALSE(Shown(mm.pausePanel));
        EXPECT_EQ(eng::Time::timeScale, 0.0f);
        EXPECT_FALSE(net->Called("show")) << "no interstitial for a pause that did not happen";
        RunFor(1.0);
        EXPECT_TRUE(Shown(won ? mm.CompletedPanel : mm.failedPanel));
    }
}

TEST_F(LevelEndTest, RestartShowsAnAdFromAResultScreenButNotFromThePausePanel) {
    MainManager& mm = LoadLevel(0, 1);
    mm.Pause();
    Tick(3);
    ASSERT_TRUE(net->Called("show")) << "pausing shows an interstitial";
    net->Close();
    Tick(3);
    // Forgets the pause's own interstitial, so a later "show" can come only from Restart.
    net->ClearCalls();
    mm.Restart();
    Tick(3);
    EXPECT_FALSE(net->Called("show")) << "restart from the pause panel";
    EXPECT_EQ(eng::Time::timeScale, 1.0f);

    // The restart destroyed the old manager, so the current one has to be fetched again before
    // going on.
    MainManager& again = *MainManager::instance;
    ASSERT_NE(&again, &mm) << "the scene was reloaded";
    RunFor(1.0);  // the closed interstitial's replacement loads
    again.LevelFailed();
    RunFor(3.2);
    ASSERT_TRUE(Shown(again.failedPanel));
    EXPECT_EQ(Count(Events(ProgressionStatus::Fail), "Level 1 Failed"), 1);
    net->ClearCalls();
    again.Restart();
    Tick(3);
    EXPECT_TRUE(net->Called("show")) << "restart from the failed screen";
}

// Outside mode 0 the event here names the mode, not the level. The first failure sends it before
// its screen stops time; the second has its delay still pending when the count is taken.
TEST_F(LevelEndTest, ARepeatedFailureOnlyResendsItsEvent) {
    MainManager& mm = LoadLevel(5, 0);
    mm.LevelFailed();
    RunFor(3.2);
    mm.LevelFailed();
    RunFor(0.5);
    EXPECT_EQ(Count(Events(ProgressionStatus::Fail), "Mode 5 Failed"), 1)
        << "the second failure waits in scaled time, which the failed screen stopped";
    // Time is restarted by hand to let the pending delay run out; 0.2 s is enough for it.
    eng::Time::timeScale = 1.0f;
    RunFor(0.2);
    EXPECT_EQ(Count(Events(ProgressionStatus::Fail), "Mode 5 Failed"), 2);
    EXPECT_TRUE(Shown(mm.failedPanel));
}

// Level numbers are stored from zero and displayed from one: Next moves 10 to 11, shown as "LEVEL
// 12". Index 11 is the last, so a further Next leaves the number alone and loads the menu.
TEST_F(LevelEndTest, NextPlaysTheFollowingLevelAndGoesHomeAfterTheLastOne) {
    MainManager& mm = LoadLevel(0, 10);
    mm.LevelCompletedCustom();
    EXPECT_TRUE(Shown(mm.nextButton));
    mm.Next();
    Tick(2);
    net->Close();  // the interstitial of Next covers the load until it is closed
    Tick(2);
    EXPECT_EQ(MainMenuManager::LevelNum, 11);
    // The load created a new manager; mm belongs to the scene that has been replaced.
    MainManager& last = *MainManager::instance;
    EXPECT_EQ(last.levelNumberText->text, "LEVEL 12");
    last.LevelCompletedCustom();
    EXPECT_FALSE(Shown(last.nextButton)) << "no Next after a mode's last level";
    last.Next();
    Tick(2);
    net->Close();
    Tick(2);
    EXPECT_EQ(MainMenuManager::LevelNum, 11);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
}

}  // namespace
}  // namespace game::test
