// The level's pop-ups and end screens as a player meets them, photographed at 16:9 and 4:3: the
// health portal's countdown to a video, the completion screen with its rewards and the rating
// question that comes with every sixth win, and the failure screen of the level after it.
#include "ScreenTour.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "packages/weapons/DamagePack.h"

#include <algorithm>

namespace {

using game::MainManager;

class LevelEndScreensShot : public e2e::ScreenTour {
protected:
    static eng::Vec3 At() { return RobotAt(); }
    static eng::GameObject* NearestTagged(const char* tag) {
        eng::GameObject* best = nullptr;
        for (eng::GameObject* g : eng::GameObject::FindGameObjectsWithTag(tag))
            if (!best || FlatDistance(g->transform().position(), At()) < FlatDistance(best->transform().position(), At())) best = g;
        return best;
    }
    /// The level's opening as a hurried player flies it: BOOST, then JUMP! as soon as it shows,
    /// then START once landed.
    void FlyInAndStart() {
        ASSERT_TRUE(RunUntil([] { return Active("AirplaneCanvas/BoostButton"); }, 20.0)) << "no aeroplane";
        RunFor(0.3);
        ASSERT_TRUE(Click("AirplaneCanvas/BoostButton"));
        ASSERT_TRUE(RunUntil([] { return Active("AirplaneCanvas/DiveButton"); }, 40.0)) << "JUMP! never showed";
        ASSERT_TRUE(Click("AirplaneCanvas/DiveButton"));
        ASSERT_NO_FATAL_FAILURE(ClickStartAfterLanding(60.0));
    }
};

TEST_P(LevelEndScreensShot, ThePortalsCountdownTheWinWithItsRatingAndTheLoss) {
    eng::PlayerPrefs::SetInt(game::SaveKeys::RecoverHealthFirstTime, 1);  // the free healing was used
    eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
    ASSERT_NO_FATAL_FAILURE(ClickIntoNextLevel());
    ASSERT_NO_FATAL_FAILURE(FlyInAndStart());
    MainManager* mm = MainManager::instance;

    eng::GameObject* portal = NearestTagged("Health");
    ASSERT_TRUE(portal) << "no health portal in the city";
    ASSERT_TRUE(ArriveAt(portal->transform().position(), [] { return Active("PanelCanvas/RecoverHealthPopup/Card/Cancel"); }))
        << "no countdown at the portal";
    RunFor(0.3);
    Shoot("level-refill-countdown", {"PanelCanvas/RecoverHealthPopup"});
    ASSERT_TRUE(Click("PanelCanvas/RecoverHealthPopup/Card/Cancel"));
    ASSERT_TRUE(WaitGone("PanelCanvas/RecoverHealthPopup", 2.0));

    // One kill wins here, and it is the sixth win in a row: the rating question comes along.
    mm->pointsToScore.assign(mm->pointsToScore.size(), 500);
    MainManager::CompletedCounter = 5;
    eng::GameObject* enemy = NearestEnemyTo(At());
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(ArriveAt(enemy->transform().position(), [enemy] { return FlatDistance(enemy->transform().position(), At()) < 6.0f; }));
    for (int round = 0; round < 6 && !mm->isWon && !mm->isFailed; ++round) FightNearestByHand(25.0);
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/CompletedPanel"); }, 10.0)) << "the level was not won";
    // The bodies and their cameras are gone; the street stays in view behind the result.
    const auto cams = eng::Camera::allCameras();
    EXPECT_TRUE(std::any_of(cams.begin(), cams.end(), [](const eng::Camera* c) { return (c->cullingMask & 1u) && c->rect.z > 0.99f; }))
        << "no camera draws the world behind the completion screen";
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/rateUsPanel"); }, 2.0)) << "no rating question on the sixth win";
    RunFor(1.0);
    Shoot("level-rate-us", {"PanelCanvas/rateUsPanel"});
    ASSERT_TRUE(Click("PanelCanvas/rateUsPanel/Card/Later"));
    ASSERT_TRUE(WaitGone("PanelCanvas/rateUsPanel", 2.0));
    RunFor(0.5);
    Shoot("level-completed", {"PanelCanvas/CompletedPanel"});

    ASSERT_TRUE(Click("PanelCanvas/CompletedPanel/Card/Next"));
    ASSERT_TRUE(RunUntil([mm] { return MainManager::instance && MainManager::instance != mm; }, 30.0)) << "NEXT loaded no level";
    ASSERT_NO_FATAL_FAILURE(FlyInAndStart());
    mm = MainManager::instance;
    // The robot takes the blow of a fight it cannot win, as an enemy's shot brings it.
    game::DamagePack blow;
    blow.Damage = 100000;
    blow.Owner = NearestEnemyTo(At());
    Robot().SendMessage("ApplyDamage", blow);
    ASSERT_TRUE(RunUntil([mm] { return mm->failedPanel->activeInHierarchy(); }, 10.0)) << "no failure screen";
    RunFor(1.0);
    Shoot("level-failed", {"PanelCanvas/failedPanel"});
}

INSTANTIATE_TEST_SUITE_P(Aspects, LevelEndScreensShot, testing::ValuesIn(e2e::kAspects), e2e::AspectName);

}  // namespace
