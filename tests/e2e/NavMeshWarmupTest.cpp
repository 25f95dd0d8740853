// The city's navigation mesh on the way into play: the first launch bakes it behind the splash and
// keeps it in the data folder; no level load bakes, and the next launch reads the file.
#include "content/level/LevelScene.h"
#include "content/menu/MenuScene.h"
#include "content/splash/SplashScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>

namespace {

class NavMeshWarmup : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::NavMeshCache::Forget();  // as a fresh process: nothing baked yet
        eng::PlayerPrefs::Close();
        eng::Settings::Reset();
        eng::Network::SetOverride(true);
        game::MainMenuManager::modeIndex = 0;
        game::MainMenuManager::LevelNum = 0;
        net = std::make_shared<ads::ScriptedAdNetwork>();
        net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
        ads::AdSystem::Get().SetNetworks(net, net);
        content::RegisterSplashScene();
        content::RegisterMenuScene();
        content::RegisterLevelScene();
    }
    void TearDown() override {
        net.reset();
        EngineTest::TearDown();
        eng::NavMeshCache::Forget();
        eng::Network::SetOverride(std::nullopt);
        eng::PlayerPrefs::Close();
        eng::Settings::Reset();
    }
    static std::string SceneName() { return eng::SceneManager::GetActiveScene().name(); }
    std::shared_ptr<ads::ScriptedAdNetwork> net;
};

TEST_F(NavMeshWarmup, TheFirstLaunchBakesBehindTheSplashAndNoLevelLoadBakes) {
    // The folder belongs to the fixture and stays in place over Restart, which is what lets the
    // second launch find the file.
    const std::filesystem::path file = dataDir->path() / "navmesh-city.bin";
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return SceneName() == "MAINMENU"; }, 8.0));
    // A bake is recognised only by its log line, so a change to that wording has to be made here
    // too, or the checks that expect no bake would pass for nothing.
    EXPECT_TRUE(eng::Log::CapturedContains("navmesh baked in")) << "baked while the splash showed";
    EXPECT_TRUE(std::filesystem::exists(file)) << "and kept in the data folder";

    // Starts a new capture, since the splash's own bake line would otherwise still be found by the
    // check after the level load.
    eng::Log::StartCapture();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlayBackUp"; }, 8.0));  // the tutorial level
    Tick(3);
    ASSERT_TRUE(game::MainManager::instance);
    ASSERT_TRUE(eng::NavMesh::active()) << "the level has its mesh";
    EXPECT_FALSE(eng::Log::CapturedContains("navmesh baked in")) << "the level's load never bakes";
    // Copied out as a number now, because the mesh itself does not stay through the restart.
    const int polys = eng::NavMesh::active()->polyCount();

    // The next launch: a new process finds the file and reads it instead of baking.
    eng::NavMeshCache::Forget();
    Restart();
    // The restarted engine gets its scenes registered again before one is loaded by name.
    content::RegisterSplashScene();
    content::RegisterMenuScene();
    content::RegisterLevelScene();
    eng::Log::StartCapture();
    // Goes straight to the level, with no splash to prepare the mesh, so the load itself has to
    // get it from the file.
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return game::MainManager::instance != nullptr; }, 8.0));
    EXPECT_FALSE(eng::Log::CapturedContains("navmesh baked in"));
    // Both log checks are needed: no bake alone would also hold if no mesh had been made at all.
    EXPECT_TRUE(eng::Log::CapturedContains("navmesh read from"));
    ASSERT_TRUE(eng::NavMesh::active());
    // Equal polygon counts stand in for equal meshes; the shapes themselves are not compared.
    EXPECT_EQ(eng::NavMesh::active()->polyCount(), polys) << "the same mesh as the bake gave";
}

}  // namespace
