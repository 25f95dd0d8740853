// The level's HUD and driving controls laid out at 16:9 and 4:3 with the banner strip shown, as
// a player sees them: the banner hides no counter, bar or button, the ROBOT button of the car
// stays clear of the coin and diamond counters, and the objective window names the mode.
// Pictures go to $IRONSHIFT_SHOTS_DIR when it is set.
#include "content/level/LevelScene.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/ads/DemoAdUiView.h"
#include "support/GameFixture.h"

#include <cstdlib>

namespace {

class HudLayout : public eng::test::GameTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        game::MainMenuManager::modeIndex = 0;
        view.reset();
        engine.reset();  // the renderer goes before its context
        display.reset();
        eng::PlayerPrefs::Close();
        GameTest::TearDown();
    }
    static eng::ScreenRect RectOf(const eng::GameObject& go) { return go.GetComponent<eng::RectTransform>()->GetScreenRect(); }
    static eng::ScreenRect RectOf(const char* path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        EXPECT_TRUE(go) << path << " is not showing";
        return go ? RectOf(*go) : eng::ScreenRect{};
    }
    /// Every text and button showing on `canvas` keeps clear of `strip`.
    static void ExpectClearOf(const eng::ScreenRect& strip, const char* canvas, const std::string& shot) {
        eng::GameObject* root = eng::GameObject::Find(canvas);
        ASSERT_TRUE(root) << canvas;
        auto check = [&](const eng::Component& c) {
            const eng::ScreenRect r = RectOf(c.gameObject());
            if (!r.empty()) {
                EXPECT_TRUE(r.Intersect(strip).empty()) << shot << ": the banner covers " << c.gameObject().name;
            }
        };
        for (const eng::Text* t : root->GetComponentsInChildren<eng::Text>())
            if (!t->text.empty()) check(*t);
        for (const eng::Button* b : root->GetComponentsInChildren<eng::Button>()) check(*b);
    }
    std::unique_ptr<eng::Display> display;
    std::unique_ptr<ads::DemoAdUiView> view;
};

TEST_F(HudLayout, TheBannerHidesNothingAndRobotClearsTheCountersAtBothAspects) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    struct Case {
        int w, h;
        const char* tag;
    };
    for (Case c : {Case{1280, 720, "16x9"}, Case{1024, 768, "4x3"}}) {
        SCOPED_TRACE(c.tag);
        view.reset();
        engine.reset();
        display.reset();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{true, 12345, dataDir->path()});
        display = eng::Display::Open({c.w, c.h, false, "hud", false});
        if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
        eng::InstallRenderer(*engine, display.get());
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        game::MainMenuManager::modeIndex = 4;
        game::MainMenuManager::LevelNum = 0;
        content::skipLevelOpening = true;  // the HUD of play, not the opening's aeroplane
        content::RegisterLevelScene();
        eng::SceneManager::LoadScene("GamePlayBackUp");
        Tick(4);
        view = std::make_unique<ads::DemoAdUiView>();
        view->ShowBanner(ads::BannerPosition::Top, {});
        Tick();
        game::MainManager* mm = game::MainManager::instance;
        ASSERT_NE(mm, nullptr);
        const std::string shots = std::getenv("IRONSHIFT_SHOTS_DIR") ? std::getenv("IRONSHIFT_SHOTS_DIR") : "";
        auto shoot = [&](const std::string& name) {
            if (!shots.empty()) display->SaveScreenshot(shots + "/" + name + "-" + c.tag + ".png");
        };

        // The objective window calls the mode by its name.
        ASSERT_TRUE(eng::GameObject::Find("objectivePanel/Card/ModeName"));
        EXPECT_EQ(eng::GameObject::Find("objectivePanel/Card/ModeName")->GetComponent<eng::Text>()->text, "FREE FIGHT");
        shoot("hud-objective");

        mm->DisableObjectivePanel();
        Tick(2);
        const eng::ScreenRect strip = RectOf("DemoAds/Banner");
        ASSERT_FALSE(strip.empty());
        ExpectClearOf(strip, "HudCanvas", std::string("robot-") + c.tag);
        ExpectClearOf(strip, "RobotCanvas", std::string("robot-") + c.tag);
        // The top row: score, health bars, counters and pause sit side by side.
        const char* row[] = {"HudCanvas/ScorePanel", "HudCanvas/HealthBars", "HudCanvas/CoinsCounter",
                             "HudCanvas/DiamondsCounter", "HudCanvas/PauseButton"};
        for (size_t i = 0; i < std::size(row); ++i)
            for (size_t j = i + 1; j < std::size(row); ++j) {
                EXPECT_TRUE(RectOf(row[i]).Intersect(RectOf(row[j])).empty()) << c.tag << ": " << row[i] << " overlaps " << row[j];
            }
        shoot("hud-robot");

        // The driving controls, as a car shows them.
        mm->EnableCarCanvas();
        Tick(2);
        ExpectClearOf(strip, "CarCanvas", std::string("car-") + c.tag);
        const eng::ScreenRect robot = RectOf("CarCanvas/ToRobot");
        for (const char* counter : {"HudCanvas/CoinsCounter", "HudCanvas/DiamondsCounter", "HudCanvas/PauseButton"}) {
            EXPECT_TRUE(robot.Intersect(RectOf(counter)).empty()) << c.tag << ": ROBOT lies over " << counter;
        }
        shoot("hud-car");
    }
}

}  // namespace
