// The real menu scene, headless and through the offscreen renderer: every screen is drawn (and
// kept as /tmp/menu-*.png when IRONSHIFT_MENU_PNG is set), the showpieces take taps on the 3D
// models, and the level grid comes up with the player's progress.
#include "content/menu/MenuScene.h"
#include "content/menu/MenuTuning.h"
#include "content/splash/SplashScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTesting.h"
#include "game/menu/MenuSelection.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using eng::PlayerPrefs;

class MenuScene : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Close();
        eng::Settings::Reset();
        eng::Network::SetOverride(true);
        game::MainMenuManager::modeIndex = 0;
        game::PlayerSelection::selectedPlayerIndex = 0;
        net = std::make_shared<ads::ScriptedAdNetwork>();
        net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
        ads::AdSystem::Get().SetNetworks(net, net);
        content::RegisterSplashScene();
        content::RegisterMenuScene();
        PlayerPrefs::SetInt("TutorialLevel", 1);
    }
    void TearDown() override {
        net.reset();
        engine.reset();  // the renderer goes before its context
        display.reset();
        EngineTest::TearDown();
        eng::Network::SetOverride(std::nullopt);
        PlayerPrefs::Close();
    }
    void LoadMenu() {
        eng::SceneManager::LoadScene("MAINMENU");
        Tick(3);
        ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
    }
    void Tap(const char* path) {
        ASSERT_TRUE(eng::ui::TapObject(path)) << path;
        Tick(2);
    }
    /// Spread of the picture's brightness: near 0 for an empty frame.
    double Spread(const std::string& shot) {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        if (!display->ReadPixels(px, w, h)) return 0;
        if (std::getenv("IRONSHIFT_MENU_PNG")) display->SaveScreenshot("/tmp/menu-" + shot + ".png");
        double sum = 0, sq = 0;
        const size_t n = static_cast<size_t>(w) * h;
        for (size_t i = 0; i < n; i += 7) {
            const double v = (px[i * 4] + px[i * 4 + 1] + px[i * 4 + 2]) / 3.0;
            sum += v;
            sq += v * v;
        }
        const double k = static_cast<double>((n + 6) / 7);
        return std::sqrt(std::max(0.0, sq / k - (sum / k) * (sum / k)));
    }

    std::shared_ptr<ads::ScriptedAdNetwork> net;
    std::unique_ptr<eng::Display> display;
};

TEST_F(MenuScene, EveryScreenDrawsAPicture) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    display = eng::Display::Open({1280, 720, false, "menu test", false});
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    eng::InstallRenderer(*engine, display.get());

    eng::SceneManager::LoadScene("splash");
    RunFor(2.0);
    EXPECT_GT(Spread("splash"), 8.0);
    RunFor(3.0);
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
    Tick(3);
    EXPECT_GT(Spread("main"), 8.0);
    Tap("MainMenu/PlayButton");
    RunFor(1.2);
    EXPECT_GT(Spread("character"), 8.0);
    Tap("PlayerSelectionPanel/RightButton");
    RunFor(1.2);
    EXPECT_GT(Spread("character-for-sale"), 8.0);
    Tap("PlayerSelectionPanel/LeftButton");
    RunFor(1.2);
    Tap("PlayerSelectionPanel/NextButton");
    EXPECT_GT(Spread("modes"), 8.0);
    Tap("ModeSelection/ModeCard8");
    EXPECT_GT(Spread("unlock-heli"), 8.0);
    Tap("UnlockHeliModePanel/Box/NoButton");
    Tap("ModeSelection/ModeCard0");
    Tap("ModeSelection/SelectModeButton");
    EXPECT_GT(Spread("levels"), 8.0);
    Tap("LevelPanel/BackButton");
    Tap("ModeSelection/ModeCard2");
    Tap("ModeSelection/SelectModeButton");
    EXPECT_GT(Spread("roadrush"), 8.0);
    Tap("RoadrushPanel/BackButton");
    Tap("ModeSelection/BackButton");
    Tap("PlayerSelectionPanel/BackButton");
    Tap("MainMenu/ExitButton");
    EXPECT_GT(Spread("popup-exit"), 8.0);
    Tap("PopUp/Panel/Box/NoButton");
    Tap("MainMenu/SpinButton");
    EXPECT_GT(Spread("wheel"), 8.0);
}

TEST_F(MenuScene, TheCarShowpieceTakesATapOnItsModelAndMovesTheHint) {
    LoadMenu();
    eng::Camera* cam = eng::Camera::main();
    ASSERT_TRUE(cam);
    eng::GameObject* car = eng::GameObject::Find("CarShowpiece");
    ASSERT_TRUE(car);
    const eng::Vec3 p = cam->WorldToScreenPoint(car->transform().position() + eng::Vec3(0, 0.8f, 0));
    ASSERT_TRUE(eng::GameObject::Find("CarHint"));
    eng::Input::InjectPointer({0, eng::PointerPhase::Down, {p.x, p.y}});
    Tick();
    eng::Input::InjectPointer({0, eng::PointerPhase::Up, {p.x, p.y}});
    Tick();
    EXPECT_TRUE(PlayerPrefs::HasKey("carClicked"));
    EXPECT_FALSE(eng::GameObject::Find("CarHint")) << "the car's hint goes";
    EXPECT_TRUE(eng::GameObject::Find("CarShowpiece/HeadLight")) << "the lights blink";
    RunFor(2.2);
    EXPECT_TRUE(eng::GameObject::Find("HeliHint")) << "the helicopter's hint follows two seconds later";
    EXPECT_FALSE(eng::GameObject::Find("CarShowpiece/HeadLight"));

    // A tap on a button over the yard is the button's, not the showpiece's.
    PlayerPrefs::DeleteKey("HeliClicked");
    eng::GameObject* play = eng::GameObject::Find("MainMenu/PlayButton");
    ASSERT_TRUE(play);
    Tap("MainMenu/PlayButton");
    EXPECT_TRUE(eng::GameObject::Find("PlayerSelectionPanel"));
}

TEST_F(MenuScene, TheLevelGridOpensOnThePageOfTheNextLevel) {
    PlayerPrefs::SetInt("LevelsCompleted", 9);
    LoadMenu();
    Tap("MainMenu/PlayButton");
    RunFor(1.2);
    Tap("PlayerSelectionPanel/NextButton");
    Tap("ModeSelection/ModeCard0");
    Tap("ModeSelection/SelectModeButton");
    EXPECT_TRUE(eng::GameObject::Find("Pages/Page3"));
    EXPECT_FALSE(eng::GameObject::Find("Pages/Page1"));
    EXPECT_EQ(game::MainMenuManager::LevelNum, 9);
    eng::GameObject* pct = eng::GameObject::Find("LevelPanel/CareerPercent");
    ASSERT_TRUE(pct);
    const int expected = static_cast<int>(9.0f / content::MenuTuning::LevelButtons * 100.0f);
    EXPECT_EQ(pct->GetComponent<eng::Text>()->text, std::to_string(expected) + "%");
    Tap("LevelPanel/NextPage");
    EXPECT_TRUE(eng::GameObject::Find("Pages/Page4"));
    Tap("LevelPanel/NextPage");
    EXPECT_TRUE(eng::GameObject::Find("Pages/Page1")) << "paging wraps round";
}

}  // namespace
