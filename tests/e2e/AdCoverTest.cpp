// A full-screen ad over a level, played with the mouse in a window on the shipped demo network:
// while it shows, the fight under it stands still (enemy robots, bodies, routines, the clock),
// and it goes on where it stood when the player clicks Close. A restart after a failed level
// waits behind its ad instead of starting the fight under it, and a second restart inside the
// frequency cap gets no ad at all. The game's own pause (its time scale) is left as it was.
#include "RealInput.h"

#include "content/level/LevelScene.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Application.h"
#include "game/ads/AdsManager.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/DemoAdNetwork.h"

#include <glm/geometric.hpp>

#include <vector>

namespace {

constexpr const char* kCloseButton = "DemoAds/FullScreen/CloseButton";

/// Steps a routine of the level every frame and on a one-second scaled wait.
class RoutineProbe : public eng::Behaviour {
public:
    int frames = 0, seconds = 0;
    eng::Routine Frames() {
        for (;;) {
            co_await eng::NextFrame{};
            ++frames;
        }
    }
    eng::Routine Seconds() {
        for (;;) {
            co_await eng::WaitForSeconds(1.0);
            ++seconds;
        }
    }
};

/// Where the things of a fight stand at one moment.
struct Snapshot {
    double time = 0;
    std::vector<eng::Vec3> enemies, bodies;
    int frames = 0, seconds = 0;
    int health = 0;
};

class AdCoverTest : public e2e::RealInputTest {
protected:
    void SetUp() override {
        RealInputTest::SetUp();
        content::skipLevelOpening = true;  // the fight itself, not the sky dive before it
        demo = std::make_shared<ads::DemoAdNetwork>();
        ads::AdSystem::Get().SetNetworks(demo, demo);
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        eng::PlayerPrefs::SetInt("LevelsCompleted", 1);
        game::MainMenuManager::LevelNum = 1;
        eng::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
        SetDrawing(false);  // the software rasteriser only for the pictures looked at
    }
    void TearDown() override {
        content::skipLevelOpening = false;
        demo.reset();
        RealInputTest::TearDown();
    }

    /// The level loaded and START clicked; the ads have had time to load.
    void PlayLevel() {
        eng::SceneManager::LoadScene("GamePlayBackUp");
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
        RunFor(3.0);
        ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    }

    static std::vector<game::DamageManager*> Enemies() {
        std::vector<game::DamageManager*> out;
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>())
            if (d->isEnemy && !d->isDead && d->gameObject().activeInHierarchy()) out.push_back(d);
        return out;
    }
    static std::vector<eng::Rigidbody*> Bodies() {
        std::vector<eng::Rigidbody*> out;
        for (eng::Rigidbody* b : eng::FindObjectsOfType<eng::Rigidbody>())
            if (!b->isKinematic() && b->gameObject().activeInHierarchy()) out.push_back(b);
        return out;
    }
    Snapshot Take(const RoutineProbe& probe) const {
        Snapshot s;
        s.time = eng::Time::time;
        for (game::DamageManager* d : Enemies()) s.enemies.push_back(d->transform().position());
        for (eng::Rigidbody* b : Bodies()) s.bodies.push_back(b->transform().position());
        s.frames = probe.frames;
        s.seconds = probe.seconds;
        s.health = game::MainManager::instance->MaxHealthVal;
        return s;
    }
    static float MostMoved(const std::vector<eng::Vec3>& a, const std::vector<eng::Vec3>& b) {
        float most = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) most = std::max(most, glm::length(a[i] - b[i]));
        return most;
    }

    std::shared_ptr<ads::DemoAdNetwork> demo;
};

TEST_F(AdCoverTest, AnInterstitialOverTheFightHoldsItUntilCloseIsClickedAndLeavesTheTimeScaleAlone) {
    PlayLevel();
    // A crate dropped from high above: walking robots ride their agents, so something must fall
    // freely for the test to see whether physics stands still behind the ad.
    eng::GameObject& crate = eng::GameObject::Create("FallingCrate");
    crate.transform().SetPosition(game::MainManager::instance->transform().position() + eng::Vec3{0, 150, 0});
    crate.AddComponent<eng::BoxCollider>();
    crate.AddComponent<eng::Rigidbody>();
    auto& probe = game::MainManager::instance->gameObject().AddComponent<RoutineProbe>();
    probe.StartCoroutine(probe.Frames());
    probe.StartCoroutine(probe.Seconds());
    RunFor(3.0);  // the enemy robots come for the player
    ASSERT_FALSE(Enemies().empty());
    const Snapshot beforeAd = Take(probe);
    RunFor(0.5);
    const Snapshot running = Take(probe);
    ASSERT_GT(MostMoved(beforeAd.enemies, running.enemies), 0.05f) << "no enemy moves even without an ad";
    ASSERT_GT(MostMoved(beforeAd.bodies, running.bodies), 0.05f) << "no rigid body moves even without an ad";

    // The next-mission placement, shown during play at full speed.
    game::AdsManager::instance->ShowNimboInterstitial();
    Tick(2);
    ASSERT_TRUE(demo->screen()) << "no interstitial came up";
    EXPECT_TRUE(eng::Application::isPaused());
    const Snapshot covered = Take(probe);
    ASSERT_TRUE(Screenshot("ad-over-fight"));
    PressKey("escape");  // keys reach nothing under the ad
    RunFor(4.0);
    const Snapshot after4s = Take(probe);
    EXPECT_EQ(after4s.time, covered.time);
    EXPECT_EQ(after4s.frames, covered.frames);
    EXPECT_EQ(after4s.seconds, covered.seconds);
    EXPECT_EQ(after4s.health, covered.health) << "the enemies drained the player behind the ad";
    EXPECT_EQ(after4s.enemies, covered.enemies);
    EXPECT_EQ(after4s.bodies, covered.bodies);
    EXPECT_FALSE(Active("PanelCanvas/pausePanel"));
    EXPECT_EQ(eng::Time::timeScale, 1.0f);

    ASSERT_TRUE(demo->screen()->closeVisible);
    ASSERT_TRUE(Click(kCloseButton));
    Tick();
    EXPECT_FALSE(demo->screen());
    EXPECT_FALSE(eng::Application::isPaused());
    RunFor(1.0);
    const Snapshot resumed = Take(probe);
    EXPECT_NEAR(resumed.time - covered.time, 1.0, 0.1) << "only the second after the close counts";
    EXPECT_GT(resumed.frames, covered.frames);
    EXPECT_GT(MostMoved(covered.enemies, resumed.enemies), 0.05f);
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
    ASSERT_TRUE(Screenshot("fight-after-ad"));
}

TEST_F(AdCoverTest, ARestartAfterAFailureWaitsBehindItsAdAndTheNextRestartInsideTheCapHasNone) {
    PlayLevel();
    RunFor(1.0);
    game::MainManager* failed = game::MainManager::instance;
    failed->LevelFailed();
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/failedPanel/Card/Restart"); }, 5.0));
    RunFor(0.5);
    ASSERT_TRUE(Click("PanelCanvas/failedPanel/Card/Restart"));
    Tick();
    ASSERT_TRUE(demo->screen()) << "the restart's interstitial did not show";
    ASSERT_TRUE(Screenshot("restart-ad"));
    RunFor(5.0);
    EXPECT_EQ(game::MainManager::instance, failed) << "the new level started under the ad";
    ASSERT_TRUE(Click(kCloseButton));
    ASSERT_TRUE(RunUntil([failed] { return game::MainManager::instance && game::MainManager::instance != failed; }, 3.0))
        << "the level did not restart once the ad closed";
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 5.0));
    EXPECT_FALSE(demo->screen());
    EXPECT_EQ(game::MainManager::instance->MaxHealthVal, 1000);
    ASSERT_TRUE(Screenshot("restarted"));

    // Fail again at once: the next interstitial is inside the 45 s cap, so the restart is straight.
    ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    failed = game::MainManager::instance;
    failed->LevelFailed();
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/failedPanel/Card/Restart"); }, 5.0));
    ASSERT_TRUE(Click("PanelCanvas/failedPanel/Card/Restart"));
    EXPECT_FALSE(demo->screen());
    EXPECT_TRUE(RunUntil([failed] { return game::MainManager::instance && game::MainManager::instance != failed; }, 1.0));
    EXPECT_GT(demo->capSecondsLeft(), 0.0);
}

TEST_F(AdCoverTest, TheGamesOwnPauseUnderThePauseAdIsStillOnWhenTheAdCloses) {
    PlayLevel();
    RunFor(2.0);
    ASSERT_TRUE(Click("HudCanvas/PauseButton"));
    ASSERT_TRUE(demo->screen()) << "pausing shows an interstitial";
    EXPECT_EQ(eng::Time::timeScale, 0.00001f);
    RunFor(3.5);
    ASSERT_TRUE(Click(kCloseButton));
    Tick();
    EXPECT_FALSE(eng::Application::isPaused());
    EXPECT_EQ(eng::Time::timeScale, 0.00001f) << "the ad gave the game back a running clock";
    EXPECT_TRUE(Active("PanelCanvas/pausePanel"));
    ASSERT_TRUE(Screenshot("paused-after-ad"));
    ASSERT_TRUE(Click("PanelCanvas/pausePanel/Card/Resume"));
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
}

}  // namespace
