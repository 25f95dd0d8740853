// Pictures of a session through the real renderer on the offscreen driver at 1280x720: the
// menu, character screen, mode cards and level grid, the aeroplane and the hoverboard glide of
// the opening, the robot in the city, a power, the car, the bus, the completion screen with its
// rewards and the failed screen. Each must show something (not one flat colour); they go to the
// test's data folder and to IRONSHIFT_SHOTS_DIR when set.
#include "SessionFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"

#include <cstdlib>

namespace {

using game::MainManager;

class SessionScreenshots : public e2e::SessionTest {
protected:
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        SessionTest::TearDown();
    }
    /// Writes the frame as session-<step>.png; a picture of one flat colour is a failure.
    void Shot(const std::string& step) {
        // Drawing with the software rasteriser costs tens of milliseconds a frame, so the session
        // plays headless and the renderer gets the window only for the frames around a picture.
        eng::Renderer::Instance()->AttachDisplay(display.get());
        Tick(2);
        const std::string file = "session-" + step + ".png";
        ASSERT_TRUE(display->SaveScreenshot((dataDir->path() / file).string())) << step;
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) display->SaveScreenshot(std::string(dir) + "/" + file);
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(display->ReadPixels(px, w, h));
        int differing = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4 * 97)
            if (std::abs(px[i] - px[0]) + std::abs(px[i + 1] - px[1]) + std::abs(px[i + 2] - px[2]) > 30) ++differing;
        EXPECT_GT(differing, 50) << step << ": the picture is one flat colour";
        eng::Renderer::Instance()->AttachDisplay(nullptr);
    }
    std::unique_ptr<eng::Display> display;
};

TEST_F(SessionScreenshots, EveryStepOfTheSessionReachesThePicture) {
    display = eng::Display::Open({1280, 720, false, "session", false});
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    eng::InstallRenderer(*engine, display.get()).SetViewportSize(1280, 720);
    eng::Renderer::Instance()->AttachDisplay(nullptr);
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    eng::PlayerPrefs::SetInt("CashEarned", 4000);
    eng::PlayerPrefs::SetInt("DiamondsEarned", 50);

    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 8.0));
    RunFor(1.0);
    Shot("menu");
    Tap("MainMenu/PlayButton");
    RunFor(1.0);
    Shot("character");
    Tap("PlayerSelectionPanel/NextButton");
    RunFor(1.0);
    Shot("modes");
    Tap("ModeSelection/SelectModeButton");
    RunFor(1.0);
    Shot("levels");
    Tap("LevelPanel/PlayLevelButton");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 30.0));
    MainManager* mm = MainManager::instance;

    using game::SkyDivePhase;
    auto phase = [] { return game::SkyDiveManager::instance ? game::SkyDiveManager::instance->phase() : SkyDivePhase::Inactive; };
    if (RunUntil([&] { return phase() == SkyDivePhase::InPlane; }, 30.0)) {
        RunFor(1.0);
        Shot("aeroplane");
    } else {
        ADD_FAILURE() << "no aeroplane phase";
    }
    if (RunUntil([&] { return phase() == SkyDivePhase::HoverboardGlide; }, 40.0)) {
        RunFor(0.5);
        Shot("hoverboard");
    } else {
        ADD_FAILURE() << "no hoverboard glide";
    }
    ASSERT_TRUE(StartPlay(60.0));
    RunFor(1.0);
    Shot("robot");
    PressKey("1");
    RunFor(0.6);
    Shot("power");
    RunFor(3.0);
    PressKey("c");
    RunFor(3.0);
    Shot("car");
    PressKey("r");
    RunFor(2.5);
    PressKey("b");
    RunFor(3.0);
    Shot("bus");
    PressKey("r");
    RunFor(2.5);

    // One kill wins here: the picture is of the screen, not of a whole fight.
    mm->pointsToScore.assign(12, 500);
    // ... and the fight starts beside an enemy: the streets' props, stations and parked cars are
    // no part of the picture wanted here.
    if (eng::GameObject* enemy = NearestEnemy()) {
        const eng::Vec3 at = enemy->transform().position();
        game::TransformHandler::instance->Robot->transform().SetPosition(at + eng::Vec3{7, 0.5f, 0});
        eng::Physics::SyncTransforms();
    }
    ASSERT_TRUE(FightUntilWon(60.0));
    RunFor(1.5);
    Shot("completed");

    Tap("PanelCanvas/CompletedPanel/Card/Restart");
    ASSERT_TRUE(RunUntil([mm] { return MainManager::instance && MainManager::instance != mm; }, 30.0));
    mm = MainManager::instance;
    ASSERT_TRUE(StartPlay(90.0));
    mm->pointsToScore.assign(12, 1 << 30);
    mm->MaxHealthVal = 60;  // the enemies' first shots bring it down
    mm->Robot->GetComponent<game::DamageManager>()->_health();
    ASSERT_TRUE(RunUntil([mm] { return mm->failedPanel->activeInHierarchy(); }, 90.0));
    RunFor(0.5);
    Shot("failed");
}

}  // namespace
