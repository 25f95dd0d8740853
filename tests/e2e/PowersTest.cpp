// The real level scene, headless: the robot of character 0 gets its powers and buttons, and
// each of its power buttons, pressed with an enemy robot in front of it, plays the power's clip
// whose events kill the enemy through its damage receiver, so the kill reaches EnemyKilled.
#include "content/combat/EnemyRobots.h"
#include "content/combat/PowerButtons.h"
#include "content/combat/RobotPowers.h"
#include "content/level/LevelScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "game/combat/PowersHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "support/GameFixture.h"

namespace {

class PowersTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Settings::Reset();
        eng::PlayerPrefs::Close();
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
        eng::Time::timeScale = 1.0f;
    }
};

TEST_F(PowersTest, EveryPowerOfTheFirstCharacterKillsTheEnemyRobotInFrontOfIt) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    game::PlayerSelection::selectedPlayerIndex = 0;
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    game::MainManager* mm = game::MainManager::instance;
    ASSERT_NE(mm, nullptr);
    ASSERT_TRUE(mm->Robot);
    eng::GameObject& robot = *mm->Robot;
    robot.SetActive(true);
    ASSERT_NE(robot.GetComponent<game::PowersHandler>(), nullptr) << "the level equips the robot's powers";
    // The level's own enemies stay out of it: each power is tried on one enemy placed in front.
    if (eng::GameObject* placed = eng::GameObject::Find("Enemies")) placed->SetActive(false);
    for (auto& b : mm->powerBtns_Player1) b->SetActive(true);
    mm->pointsToScore.assign(12, 1000000);  // the level must not end while the powers are tried
    eng::GameObject& arena = eng::GameObject::Create("Arena");
    Tick(2);

    const auto& defs = content::PowerButtonsOf(0);
    ASSERT_EQ(mm->powerBtns_Player1.size(), defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        RunFor(1.0);  // back to idle
        const eng::Vec3 ahead = robot.transform().position() + robot.transform().forward() * 7.0f;
        eng::GameObject& enemy =
            content::MakeLevelEnemy(content::EnemyKind::CustomGunner, ahead, &arena.transform(), 0);
        eng::Ref<eng::GameObject> target = enemy;
        Tick();
        const int points = mm->pointsScored;
        mm->powerBtns_Player1[i]->GetComponent<eng::Button>()->Click();
        EXPECT_TRUE(mm->fadePanel->activeSelf()) << defs[i].label;
        RunFor(5.0);  // the tornado throws what it caught at the spin's end, and it dies 2 s later
        EXPECT_FALSE(target) << defs[i].label << " left the enemy standing";
        EXPECT_GE(mm->pointsScored, points + 500) << defs[i].label << ": the kill did not reach EnemyKilled";
        if (target) eng::Destroy(*target);
    }
}

}  // namespace
