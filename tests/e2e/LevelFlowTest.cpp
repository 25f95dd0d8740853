// The real level scene, headless: a returning player plays level index 2 of the level mode,
// destroys enemy robots through their damage receivers until the target, and is paid.
#include "content/level/LevelScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTesting.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"
#include "support/GameFixture.h"

namespace {

// Tests here share state held in statics: the preferences, the captured analytics, the time scale,
// the chosen mode, level and player, and the opening switch. SetUp puts most of it in a known
// state and registers the scenes, and each test sets its own mode, level and player before loading
// the level.
class LevelFlowTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Settings::Reset();
        eng::PlayerPrefs::Close();
        // Events() reads the whole captured list, so an event left by an earlier test would break
        // the exact comparisons below.
        eng::Analytics::ClearCaptured();
        eng::Time::timeScale = 1.0f;
        content::skipLevelOpening = true;  // these tests play the level itself, not its opening
        content::RegisterLevelScene();
        eng::SceneManager::RegisterScene("MAINMENU", 1, [](eng::SceneBuild& b) {
            b.Step([] { eng::GameObject::Create("Menu"); });
        });
    }
    void TearDown() override {
        content::skipLevelOpening = false;
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
        // A level that ends leaves the time scale at 0, which would freeze whatever test runs
        // next.
        eng::Time::timeScale = 1.0f;
    }
    // Returns the texts in the order they were captured. Comparing the result with a one-element
    // vector checks both the wording and that the event was sent exactly once.
    static std::vector<std::string> Events(eng::ProgressionStatus status) {
        std::vector<std::string> out;
        for (const auto& e : eng::Analytics::Captured())
            if (e.status == status) out.push_back(e.text);
        return out;
    }
};

TEST_F(LevelFlowTest, KillingEnemiesToTheTargetCompletesLevelTwoAndPaysTheReward) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    // Two levels done means indices 0 and 1, so index 2 is the next one to play. The analytics
    // text uses the index (2), while the HUD shows the index plus one (LEVEL 3).
    eng::PlayerPrefs::SetInt("LevelsCompleted", 2);
    eng::PlayerPrefs::SetInt("CashEarned", 0);
    eng::PlayerPrefs::SetInt("DiamondsEarned", 0);
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 2;
    game::PlayerSelection::selectedPlayerIndex = 1;

    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    game::MainManager* mm = game::MainManager::instance;
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(Events(eng::ProgressionStatus::Start), std::vector<std::string>{"Level Based 2 Started"});
    EXPECT_EQ(mm->levelNumberText->text, "LEVEL 3");
    const int target = mm->CurrentTarget();
    EXPECT_EQ(mm->scoreText->text, "0 / " + std::to_string(target));

    ASSERT_TRUE(eng::ui::TapObject("PanelCanvas/objectivePanel/Card/StartButton"));
    Tick(2);
    EXPECT_FALSE(mm->objectivePanel->activeSelf());

    int kills = 0;
    // The list is taken once, before the first kill. The player's own bodies carry the same
    // component, hence the isEnemy filter.
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        if (!d->isEnemy) continue;
        d->gameObject().SendMessage("ApplyDamage", 500);
        ++kills;
        // The frame lets the points arrive before the target is checked. Stopping at the target
        // keeps the kill count equal to what was needed.
        Tick();
        if (mm->pointsScored >= target) break;
    }
    ASSERT_GE(mm->pointsScored, target) << kills << " enemies were not enough";
    EXPECT_EQ(mm->scoreText->text, std::to_string(mm->pointsScored) + " / " + std::to_string(target));
    // The completed panel appears only some seconds after the target is reached.
    RunFor(6.5);

    EXPECT_TRUE(mm->CompletedPanel->activeInHierarchy());
    EXPECT_EQ(mm->rewardText->text, "1500");
    EXPECT_EQ(mm->diamondsRewardTxt->text, "10");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LevelsCompleted"), 3);
    // Coins started at 0, so the total is 100 for each kill plus the level reward: 10 kills would
    // give 1000 + 1500 = 2500. The check also fails if a hit of 500 did not kill its enemy.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 100 * kills + 1500);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("DiamondsEarned"), 10);
    EXPECT_EQ(Events(eng::ProgressionStatus::Complete), std::vector<std::string>{"Level 2 Completed"});

    ASSERT_TRUE(eng::ui::TapObject("PanelCanvas/CompletedPanel/Card/Home"));
    Tick(3);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
}

TEST_F(LevelFlowTest, TheRobotTurnsIntoTheCarAndTheBusAndBackWithTheEffectPlaying) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    game::PlayerSelection::selectedPlayerIndex = 3;
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    game::TransformHandler* th = game::TransformHandler::instance;
    ASSERT_NE(th, nullptr);
    ASSERT_TRUE(eng::ui::TapObject("PanelCanvas/objectivePanel/Card/StartButton"));
    Tick(2);

    // The effect is a pointer to member, so one loop can read a different TransformHandler field
    // for each row.
    struct Step {
        const char* button;
        game::playerstate form;
        eng::Ref<eng::GameObject> game::TransformHandler::*effect;
    };
    // The order matters, because each row starts from the form the previous one left. Car and bus
    // share the ToRobot button, yet each must play its own effect on the way back.
    const Step steps[] = {
        {"RobotCanvas/Controls/ToCar", game::playerstate::car, &game::TransformHandler::robotToCar},
        {"CarCanvas/ToRobot", game::playerstate::robot, &game::TransformHandler::carToRobot},
        {"RobotCanvas/Controls/ToBus", game::playerstate::bus, &game::TransformHandler::robotToBus},
        {"CarCanvas/ToRobot", game::playerstate::robot, &game::TransformHandler::busToRobot},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(eng::ui::TapObject(s.button)) << s.button;
        Tick();
        // The form changes within a frame of the tap, while the effect is still playing. The new
        // body is checked only after the effect has ended.
        EXPECT_EQ(th->currentState, s.form) << s.button;
        EXPECT_TRUE((th->*s.effect)->activeSelf()) << s.button << ": the effect plays";
        RunFor(2.0);
        EXPECT_FALSE((th->*s.effect)->activeSelf()) << s.button << ": its last event completed the switch";
        eng::GameObject* body = th->BodyOf(s.form);
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->activeSelf()) << s.button;
    }
    // The last step ends as the robot, so the robot's clip must be the one playing.
    EXPECT_TRUE(game::MainManager::instance->mainAudioSource->isPlaying());
    EXPECT_EQ(game::MainManager::instance->mainAudioSource->clip, game::MainManager::instance->robotClip);
}

}  // namespace
