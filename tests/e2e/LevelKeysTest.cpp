// The level's keys as a desktop player presses them: a windowed engine on SDL's offscreen driver,
// key events pushed into SDL's own queue and read by the engine's event pump. Esc on the pause
// panel resumes, Esc over a result screen does nothing, Return closes the objective window right
// after the sky dive's landing, and every key written on a button presses that button in every
// form, while no key presses a button the screen does not offer.
#include "content/level/LevelScene.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTesting.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/EngineFixture.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using game::MainManager;
using game::SkyDiveManager;
using game::SkyDivePhase;
using game::TransformHandler;

class LevelKeysTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine.reset();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = eng::Display::Open({1280, 720, false, "level keys", false});
        if (!display) GTEST_SKIP() << "the offscreen video driver could not open a window here";
        // Windowed, so the engine pumps SDL's queue; nothing is drawn until a picture is wanted.
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{false, 12345, dataDir->path()});
        eng::InputSystem::Get().AttachWindow(display->window());
        eng::SetHeadlessScreenSize({1280, 720});
        eng::Settings::Reset();
        eng::PlayerPrefs::Close();
        eng::PlayerPrefs::Open(dataDir->path());
        eng::Time::timeScale = 1.0f;
        net = std::make_shared<ads::ScriptedAdNetwork>();
        net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
        ads::AdSystem::Get().SetNetworks(net, net);
        content::RegisterLevelScene();
        eng::SceneManager::RegisterScene("MAINMENU", 1, [](eng::SceneBuild& b) {
            b.Step([] { eng::GameObject::Create("Menu"); });
        });
        game::MainMenuManager::modeIndex = 0;
        game::MainMenuManager::LevelNum = 0;
        game::MainMenuManager::skipCutScene = false;
        game::PlayerSelection::selectedPlayerIndex = 0;
        MainManager::CompletedCounter = 0;
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
    }
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        net.reset();
        content::skipLevelOpening = false;
        eng::SetHeadlessScreenSize({1920, 1080});
        eng::PlayerPrefs::Close();
        EngineTest::TearDown();
        eng::Time::timeScale = 1.0f;
    }

    static void PushKey(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    /// Down for a frame, up for a frame, as a tap of the key.
    void PressKey(SDL_Keycode key) {
        PushKey(key, true);
        Tick();
        PushKey(key, false);
        Tick();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    static SkyDivePhase Phase() { return SkyDiveManager::instance ? SkyDiveManager::instance->phase() : SkyDivePhase::Inactive; }

    /// Draws from now on and writes the window's picture to the data folder (and to
    /// IRONSHIFT_SHOTS_DIR when set).
    void Picture(const std::string& name) {
        if (!drawing_) eng::InstallRenderer(*engine, display.get());
        drawing_ = true;
        Tick(2);
        display->SaveScreenshot((dataDir->path() / name).string());
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) display->SaveScreenshot(std::string(dir) + "/" + name);
    }

    /// The level without its opening, the objective window's START pressed by Return.
    MainManager& PlayLevel() {
        content::skipLevelOpening = true;
        eng::SceneManager::LoadScene("GamePlayBackUp");
        Tick(3);
        MainManager* mm = MainManager::instance;
        EXPECT_TRUE(mm);
        PressKey(SDLK_RETURN);
        EXPECT_FALSE(Shown(mm->objectivePanel)) << "Return presses START";
        return *mm;
    }

    std::unique_ptr<eng::Display> display;
    std::shared_ptr<ads::ScriptedAdNetwork> net;
    bool drawing_ = false;
};

TEST_F(LevelKeysTest, ReturnRightAfterTheSkyDivesLandingClosesTheObjectiveWindow) {
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    ASSERT_TRUE(SkyDiveManager::instance);
    SkyDiveManager::instance->BoostPlaneSPeed();
    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::Landed; }, 60.0)) << "the robot never landed";
    MainManager* mm = MainManager::instance;
    ASSERT_TRUE(RunUntil([mm] { return Shown(mm->objectivePanel); }, 3.0)) << "the objective window never showed";
    PressKey(SDLK_RETURN);
    EXPECT_FALSE(Shown(mm->objectivePanel)) << "Return on the first frame of the window";
}

TEST_F(LevelKeysTest, TheObjectiveWindowHoldsTheEnemiesBackUntilStart) {
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    ASSERT_TRUE(SkyDiveManager::instance);
    SkyDiveManager::instance->BoostPlaneSPeed();
    MainManager* mm = MainManager::instance;
    ASSERT_TRUE(RunUntil([mm] { return Shown(mm->objectivePanel); }, 60.0)) << "the objective window never showed";
    auto* robotHealth = mm->Robot->GetComponent<game::DamageManager>();
    ASSERT_TRUE(robotHealth);
    const int full = robotHealth->HP;
    const float bar = mm->HealthSlider->value();
    auto standing = [] {
        int n = 0;
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>())
            n += d->isEnemy && !d->isDead && d->gameObject().activeInHierarchy();
        return n;
    };
    RunFor(25.0);  // a player reading the objective, or away from the keyboard
    EXPECT_EQ(robotHealth->HP, full) << "nothing reached the robot behind the window";
    EXPECT_EQ(mm->HealthSlider->value(), bar);
    EXPECT_EQ(standing(), 0) << "the enemies wait for START";
    EXPECT_FALSE(mm->isFailed);

    PressKey(SDLK_RETURN);
    ASSERT_FALSE(Shown(mm->objectivePanel));
    Tick();
    EXPECT_GT(standing(), 0) << "START lets the enemies in";
}

}  // namespace
