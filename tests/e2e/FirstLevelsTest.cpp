// The first levels of the city mode as a new player meets them: the sky dive lands on a spot no
// enemy robot stands near, the robots wait on their plazas until START and then come group by
// group, and a player who walks up to them and uses the powers wins levels 1 to 3 on the first
// or second try.
#include "SessionFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTesting.h"
#include "game/enemies/CreateAI.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyWaves.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"

#include <cmath>

namespace {

using game::MainManager;

class FirstLevels : public e2e::SessionTest {
protected:
    /// Loads level `levelNum` of mode 0 and plays its opening to the objective window.
    MainManager* OpenLevel(int levelNum) {
        game::MainMenuManager::LevelNum = levelNum;
        eng::SceneManager::LoadScene("GamePlayBackUp");
        if (!RunUntil([] { return MainManager::instance != nullptr; }, 20.0)) return nullptr;
        Tick(3);
        MainManager* mm = MainManager::instance;
        return RunUntil([mm] { return mm->objectivePanel && mm->objectivePanel->activeInHierarchy(); }, 60.0) ? mm : nullptr;
    }
    /// The nearest enemy robot to the player's robot, flat metres.
    static float NearestEnemyDistance(const MainManager& mm) {
        float nearest = 1e9f;
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
            if (!d->isEnemy || !d->gameObject().activeInHierarchy()) continue;
            const eng::Vec3 to = d->transform().position() - mm.Robot->transform().position();
            nearest = std::min(nearest, std::hypot(to.x, to.z));
        }
        return nearest;
    }
};

TEST_F(FirstLevels, ASimplePlayerWinsLevelsOneToThreeOnTheFirstOrSecondTry) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    for (int level = 0; level < 3; ++level) {
        bool won = false;
        int tries = 0;
        while (!won && tries < 2) {
            ++tries;
            MainManager* mm = OpenLevel(level);
            ASSERT_TRUE(mm) << "level " << level + 1 << " never reached its START";

            // Landed and waiting for START: nobody near, nobody hurting the robot.
            const int hp = mm->Robot->GetComponent<game::DamageManager>()->HP;
            EXPECT_GT(NearestEnemyDistance(*mm), 60.0f) << "an enemy robot stands by the landing spot of level " << level + 1;
            RunFor(3.0);
            EXPECT_EQ(mm->Robot->GetComponent<game::DamageManager>()->HP, hp) << "hurt before START";
            auto* waves = eng::FindObjectOfType<game::EnemyWaves>();
            ASSERT_TRUE(waves);
            EXPECT_FALSE(waves->begun());
            EXPECT_GE(waves->waves.size(), 3u) << "the robots come in groups";

            ASSERT_TRUE(StartPlay(5.0));
            // The simple player walks straight at the robots: the fight alone, no traffic or
            // people in the streets to walk into.
            mm->AiCreateScript->SetTraffic(false);
            mm->DestroyAllCars();
            Tick(2);
            EXPECT_TRUE(waves->begun());
            EXPECT_EQ(waves->wavesSent(), 1) << "one group at a time";
            won = FightUntilWon(240.0);
            if (!won)
                EXPECT_TRUE(mm->isFailed) << "level " << level + 1 << " neither won nor lost: " << mm->pointsScored
                                          << " points, " << waves->wavesSent() << " groups sent, nearest robot "
                                          << NearestEnemyDistance(*mm) << " m, robot active "
                                          << mm->Robot->activeInHierarchy() << " at " << mm->Robot->transform().position().x << ","
                                          << mm->Robot->transform().position().z << " t " << eng::Time::time;
        }
        EXPECT_TRUE(won) << "level " << level + 1 << " was not won in two tries";
        EXPECT_EQ(eng::PlayerPrefs::GetInt("LevelsCompleted", 0), level + 1);
    }
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(FirstLevels, TheFirstWaveWalksUpToAPlayerWhoWaitsAndTheNextComesWhenItIsDown) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    MainManager* mm = OpenLevel(0);
    ASSERT_TRUE(mm);
    const float start = NearestEnemyDistance(*mm);
    ASSERT_TRUE(StartPlay(5.0));
    auto* waves = eng::FindObjectOfType<game::EnemyWaves>();
    ASSERT_TRUE(waves);
    // They come over the kerbs between the plazas as free bodies that a car could shove.
    int carried = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& robot : waves->waves[0]) {
                const auto* anim = robot ? robot->GetComponent<eng::Animator>() : nullptr;
                if (anim && anim->GetBool("run") && robot->GetComponent<eng::Rigidbody>()->isKinematic()) ++carried;
            }
            return NearestEnemyDistance(*mm) < 25.0f;
        },
        60.0))
        << "the first wave did not come: nearest robot " << NearestEnemyDistance(*mm) << " m, " << start << " m at START";
    EXPECT_EQ(carried, 0) << "frames a running robot was kinematic";
    EXPECT_EQ(waves->wavesSent(), 1);
    // The first wave falls (by whatever means): the second sets off.
    mm->pointsToScore.assign(12, 1 << 30);
    for (const auto& robot : waves->waves[0])
        if (robot) robot->GetComponent<game::DamageManager>()->ApplyDamage(game::DamagePack{5000, nullptr});
    RunFor(1.0);
    EXPECT_EQ(waves->wavesSent(), 2);
}

TEST_F(FirstLevels, TheLastLevelLandsClearOfItsEnemyRobotsToo) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    MainManager* mm = OpenLevel(11);
    ASSERT_TRUE(mm);
    EXPECT_GT(NearestEnemyDistance(*mm), 60.0f);
    auto* waves = eng::FindObjectOfType<game::EnemyWaves>();
    ASSERT_TRUE(waves);
    EXPECT_EQ(waves->waves.size(), 8u) << "the last level has the most groups";
}

}  // namespace
