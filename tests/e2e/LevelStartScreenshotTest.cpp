// The first level at its START, by real keys: nobody near the landing while the objective
// window shows, and after Return the first group walks in from its street.
#include "RealInput.h"

#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"

#include <cmath>

namespace {

using game::MainManager;

class LevelStartScreens : public e2e::RealInputTest {
protected:
    // Gives the distance over the ground from the player's robot to the closest enemy. With no
    // enemy it stays at 1e9, which counts as far away in both checks below.
    static float NearestEnemy(const MainManager& mm) {
        float nearest = 1e9f;
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
            if (!d->isEnemy) continue;
            // Height is left out: an enemy 3 m along x and 4 m along z is 5 m away, whatever its
            // y.
            const eng::Vec3 to = d->transform().position() - mm.Robot->transform().position();
            nearest = std::min(nearest, std::hypot(to.x, to.z));
        }
        return nearest;
    }
};

TEST_F(LevelStartScreens, NobodyAtTheLandingThenTheFirstGroupWalksIn) {
    // The long waits need no picture; Screenshot switches drawing on for its own frames.
    SetDrawing(false);
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    game::MainMenuManager::LevelNum = 0;
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0));
    Tick(3);
    MainManager& mm = *MainManager::instance;
    // The panel reference is tested first because the manager can exist before the panel is set.
    ASSERT_TRUE(RunUntil([&] { return mm.objectivePanel && mm.objectivePanel->activeInHierarchy(); }, 60.0));
    // One more second with the window open gives any enemy that was already moving the time to
    // come closer.
    RunFor(1.0);
    const float atStart = NearestEnemy(mm);
    EXPECT_GT(atStart, 60.0f);
    ASSERT_TRUE(Screenshot("level-1-start"));

    PressKey("return");
    ASSERT_TRUE(RunUntil([&] { return !mm.objectivePanel->activeInHierarchy(); }, 2.0)) << "Return did not press START";
    // The nearest distance has to fall from over 60 m to under 30 m, so enemies that merely stand
    // in their street do not pass.
    ASSERT_TRUE(RunUntil([&] { return NearestEnemy(mm) < 30.0f; }, 60.0))
        << "the first group stayed away: " << NearestEnemy(mm) << " m, " << atStart << " m at START";
    ASSERT_TRUE(Screenshot("level-1-first-wave"));
}

}  // namespace
