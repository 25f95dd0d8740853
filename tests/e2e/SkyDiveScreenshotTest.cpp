// The sky dive through the real renderer on the offscreen driver: the aeroplane over the city,
// the robot in free fall and the robot landed on the plaza. Each moment is reached headless
// (fast), then the renderer goes in and draws it; the pictures land in the test's data folder
// and in IRONSHIFT_SHOTS_DIR when set.
#include "content/level/LevelScene.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/services/Settings.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "support/GameFixture.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using game::SkyDiveManager;
using game::SkyDivePhase;

class SkyDiveScreenshot : public eng::test::GameTest {
protected:
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        eng::PlayerPrefs::Close();
        GameTest::TearDown();
    }
    /// Spread of brightness over the picture's middle: a flat colour (nothing drawn) is near 0.
    static double Contrast(const std::vector<uint8_t>& px, int w, int h) {
        double sum = 0, sq = 0;
        int n = 0;
        for (int y = h / 4; y < h * 3 / 4; y += 4)
            for (int x = w / 4; x < w * 3 / 4; x += 4) {
                const uint8_t* p = &px[(size_t(y) * w + x) * 4];
                const double v = (p[0] + p[1] + p[2]) / 3.0;
                sum += v;
                sq += v * v;
                ++n;
            }
        const double mean = sum / n;
        return std::sqrt(std::max(0.0, sq / n - mean * mean));
    }
    std::unique_ptr<eng::Display> display;
};

TEST_F(SkyDiveScreenshot, ThePlaneTheFallAndTheLandingAreDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    struct Moment {
        const char* file;
        std::function<bool()> reached;
    };
    const Moment moments[] = {
        {"skydive-plane.png", [] { return SkyDiveManager::instance && SkyDiveManager::instance->diveBtn->activeInHierarchy(); }},
        {"skydive-fall.png", [] { return SkyDiveManager::instance && SkyDiveManager::instance->phase() == SkyDivePhase::HoverboardGlide; }},
        {"skydive-landing.png", [] { return SkyDiveManager::instance && SkyDiveManager::instance->phase() == SkyDivePhase::LevelRunning; }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.file);
        engine.reset();
        display.reset();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{true, 12345, dataDir->path()});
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
        ASSERT_TRUE(RunUntil(m.reached, 40.0));
        if (std::string(m.file) == "skydive-fall.png") RunFor(1.5);  // the glide, board under the feet

        display = eng::Display::Open({1280, 720, false, "skydive", false});
        if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
        eng::InstallRenderer(*engine, display.get());
        Tick(3);
        display->SaveScreenshot((dataDir->path() / m.file).string());
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) display->SaveScreenshot(std::string(dir) + "/" + m.file);
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(display->ReadPixels(px, w, h));
        EXPECT_GT(Contrast(px, w, h), 8.0) << "the middle of the picture shows something, not a flat sky";
    }
}

}  // namespace
