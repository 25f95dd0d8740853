// The world has no edge in view: from every camera a level looks through (the plane's, the fall's,
// the robot's after landing, the car's) the haze is whole before the far plane, the ground runs on
// past the far plane, and the sky at and below the horizon is the haze's colour, so ground and sky
// meet in one colour instead of a band or a void. Checked as geometry, headless; with
// IRONSHIFT_SHOTS_DIR set the renderer is in from the start, as in the game, and each view is
// kept as a picture there.
#include "content/level/LevelScene.h"
#include "content/skies/HorizonFog.h"
#include "content/skies/Skies.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/services/Settings.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"
#include "support/GameFixture.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using game::SkyDiveManager;
using game::SkyDivePhase;

class WorldEdge : public eng::test::GameTest {
protected:
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        eng::PlayerPrefs::Close();
        GameTest::TearDown();
    }
    static bool Near(const eng::Color& a, const eng::Color& b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }
    /// What the viewing camera sees, checked as geometry: haze whole inside the far plane, ground
    /// beyond it in every direction, sky at and under the horizon in the haze's colour.
    void ExpectNoEdge(const std::string& moment) {
        SCOPED_TRACE(moment);
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR"); dir && display)
            display->SaveScreenshot(std::string(dir) + "/edge-" + moment + ".png");
        const eng::Camera* cam = content::HorizonFog::ViewingCamera();
        ASSERT_TRUE(cam);
        EXPECT_TRUE(eng::RenderSettings::fog);
        EXPECT_LE(eng::RenderSettings::fogEndDistance, cam->farClipPlane) << "the far plane cuts the ground before the haze hides it";
        EXPECT_GT(eng::RenderSettings::fogEndDistance, cam->farClipPlane * 0.8f) << "the haze closes in far short of the view";
        const eng::GameObject* ground = eng::GameObject::Find("City/Ground");
        ASSERT_TRUE(ground);
        const eng::Bounds b = ground->GetComponent<eng::MeshRenderer>()->bounds();
        const eng::Vec3 at = cam->transform().position();
        for (float room : {b.max().x - at.x, at.x - b.min().x, b.max().z - at.z, at.z - b.min().z}) {
            EXPECT_GT(room, cam->farClipPlane) << "the ground ends inside the view";
        }
        const eng::MaterialPtr& sky = eng::RenderSettings::skybox;
        ASSERT_TRUE(sky);
        EXPECT_TRUE(Near(sky->GetColor("_HorizonColor"), eng::RenderSettings::fogColor));
        EXPECT_TRUE(Near(sky->GetColor("_BottomColor"), eng::RenderSettings::fogColor)) << "a band under the horizon";
    }
    std::unique_ptr<eng::Display> display;
};

TEST_F(WorldEdge, GroundAndSkyMeetInTheHazeFromEveryCameraOfALevel) {
    if (std::getenv("IRONSHIFT_SHOTS_DIR")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = eng::Display::Open({1280, 720, false, "edge", false});
        if (display) eng::InstallRenderer(*engine, display.get());
    }
    eng::Settings::Reset();
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    game::PlayerSelection::selectedPlayerIndex = 1;
    content::RegisterLevelScene();
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    ASSERT_TRUE(SkyDiveManager::instance);
    SkyDiveManager::instance->BoostPlaneSPeed();

    ASSERT_TRUE(RunUntil([] { return SkyDiveManager::instance->diveBtn->activeInHierarchy(); }, 40.0));
    ExpectNoEdge("plane");
    ASSERT_TRUE(RunUntil([] { return SkyDiveManager::instance->phase() == SkyDivePhase::FreeFall; }, 20.0));
    RunFor(1.0);
    ExpectNoEdge("fall");
    ASSERT_TRUE(RunUntil([] { return SkyDiveManager::instance->phase() == SkyDivePhase::LevelRunning; }, 40.0));
    ASSERT_TRUE(game::MainManager::instance);
    game::MainManager::instance->DisableObjectivePanel();
    Tick(2);
    ExpectNoEdge("landed");
    ASSERT_TRUE(game::TransformHandler::instance);
    game::TransformHandler::instance->TransformToCar();
    RunFor(4.0);
    ExpectNoEdge("car");
}

}  // namespace

namespace {

TEST_F(WorldEdge, TheTrainingYardOfAFirstPlayMeetsTheSkyInTheHazeToo) {
    if (std::getenv("IRONSHIFT_SHOTS_DIR")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = eng::Display::Open({1280, 720, false, "edge", false});
        if (display) eng::InstallRenderer(*engine, display.get());
    }
    eng::Settings::Reset();
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    game::MainMenuManager::skipCutScene = false;
    game::PlayerSelection::selectedPlayerIndex = 0;
    content::RegisterLevelScene();
    eng::SceneManager::LoadScene("GamePlayBackUp");
    RunFor(8.0);  // past the black screen the tutorial opens with
    ExpectNoEdge("tutorial");
}

}  // namespace
