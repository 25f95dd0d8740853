// The real menu scene loaded headless, or drawn through the offscreen renderer: saved progress,
// settings, ads without fill and the menu's own selection start clean for every test.
#pragma once

#include "content/menu/MenuScene.h"
#include "content/splash/SplashScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/UiTesting.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/PlayerSelection.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/GameFixture.h"
#include "support/CalendarClaimed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace content::test {

using eng::PlayerPrefs;

class MenuScene : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerPrefs::Close();
        eng::Settings::Reset();
        eng::Network::SetOverride(true);
        net = std::make_shared<ads::ScriptedAdNetwork>();
        net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
        ads::AdSystem::Get().SetNetworks(net, net);
        content::RegisterSplashScene();
        content::RegisterMenuScene();
        PlayerPrefs::SetInt("TutorialLevel", 1);
        game::test::MarkTodaysRewardClaimed();
    }
    void TearDown() override {
        net.reset();
        engine.reset();  // the renderer goes before its context
        display.reset();
        GameTest::TearDown();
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
    /// From the main menu to the level grid of mode card `card`, as a player taps there.
    void OpenLevelGrid(int card) {
        LoadMenu();
        Tap("MainMenu/PlayButton");
        RunFor(1.2);
        Tap("PlayerSelectionPanel/NextButton");
        Tap(("ModeSelection/ModeCard" + std::to_string(card)).c_str());
        Tap("ModeSelection/SelectModeButton");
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

    /// A press and release at `p` (window pixels) a frame apart, as a finger's tap.
    void TapScreen(eng::Vec2 p) {
        eng::Input::InjectPointer({0, eng::PointerPhase::Down, p});
        Tick();
        eng::Input::InjectPointer({0, eng::PointerPhase::Up, p});
        Tick();
    }

    std::shared_ptr<ads::ScriptedAdNetwork> net;
    std::unique_ptr<eng::Display> display;
};

/// The renderer of the object at `path` (an active one), or nullptr.
inline eng::MeshRenderer* RendererAt(const std::string& path) {
    eng::GameObject* go = eng::GameObject::Find(path);
    return go ? go->GetComponent<eng::MeshRenderer>() : nullptr;
}

/// Where the middle of everything `go` draws lands on the screen of the main camera.
inline eng::Vec2 ScreenPointOf(const eng::GameObject& go) {
    eng::Vec3 lo(1e9f), hi(-1e9f);
    for (eng::MeshRenderer* r : go.GetComponentsInChildren<eng::MeshRenderer>()) {
        lo = glm::min(lo, r->bounds().min());
        hi = glm::max(hi, r->bounds().max());
    }
    const eng::Vec3 p = eng::Camera::main()->WorldToScreenPoint((lo + hi) * 0.5f);
    return {p.x, p.y};
}

}  // namespace content::test
