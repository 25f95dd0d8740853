// The menu behind the splash: built in the background from the splash's first frames, and opened
// by the splash's own load when its bar is full, that very build, whole, in the same frame however
// long the build takes.
#include "content/splash/MenuPreload.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/GameScenes.h"
#include "game/menu/SplashScreen.h"
#include "support/EngineFixture.h"

#include <string>

namespace content {
namespace {

class SplashLoad : public eng::test::EngineTest {
protected:
    /// A menu of `steps` steps, each one object; the background load runs one step a frame.
    void RegisterMenu(int steps) {
        eng::SceneManager::RegisterScene(game::GameScenes::Menu, game::GameScenes::MenuIndex, [this, steps](eng::SceneBuild& b) {
            ++builds;
            for (int i = 0; i < steps; ++i) b.Step([i] { eng::GameObject::Create("MenuPiece" + std::to_string(i)); });
        });
        eng::SceneManager::SetBackgroundBudget(0);
    }
    /// The splash's own parts: a 0..1 bar filled at four bars a second, and the preload.
    void BuildSplash() {
        eng::Canvas& canvas = eng::CreateCanvas("SplashCanvas");
        bar = &eng::CreateSlider("LoadingBar", canvas.transform(), {1100, 44}, 0, 1, 0);
        auto& splash = canvas.gameObject().AddComponent<game::SplashScreen>();
        splash.loadingSlider = bar;
        splash.fillerSpeed = 4.0f;
        preload = &canvas.gameObject().AddComponent<MenuPreload>();
    }
    static bool MenuActive() { return eng::SceneManager::GetActiveScene().name() == game::GameScenes::Menu; }
    static int MenuPieces() {
        int n = 0;
        for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
            n += root->name.rfind("MenuPiece", 0) == 0;
        return n;
    }

    int builds = 0;
    eng::Slider* bar = nullptr;
    MenuPreload* preload = nullptr;
};

TEST_F(SplashLoad, TheMenuBuiltBehindTheSplashOpensWholeInTheFrameTheBarIsFull) {
    struct Case {
        const char* story;
        int steps;             // frames the menu's build needs in the background
        bool builtBeforeFill;  // all of it behind the one-second wait
    };
    const Case cases[] = {
        {"a quick build is done behind the wait", 6, true},
        {"a build longer than the wait ends in the frame that opens the menu", 150, false},
    };
    int openedAt[2] = {0, 0};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.story);
        Restart();
        builds = 0;
        RegisterMenu(c.steps);
        BuildSplash();
        int frames = 0;
        while (!MenuActive() && frames < 300) {
            Tick();
            ++frames;
            if (MenuActive()) break;
            if (bar->value() <= bar->minValue()) {
                EXPECT_EQ(eng::GameObject::Find("MenuPiece0"), nullptr) << "the menu stays out of the splash until it opens";
            }
            if (frames == 59) EXPECT_EQ(preload->progress() >= 1.0f, c.builtBeforeFill);
        }
        ASSERT_TRUE(MenuActive());
        openedAt[k] = frames;
        // One second of waiting, then a quarter of a second of filling, then the load's frame.
        EXPECT_NEAR(frames / 60.0, 1.27, 0.04);
        EXPECT_EQ(builds, 1) << "the menu built in the background is the one that opened";
        EXPECT_EQ(MenuPieces(), c.steps) << "whole, each piece once";
    }
    EXPECT_EQ(openedAt[0], openedAt[1]) << "the splash lasts as many frames however long the build takes";
}

}  // namespace
}  // namespace content
