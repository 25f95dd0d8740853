// The level scene through the real renderer on the offscreen driver, at 16:9 and 4:3: the city
// and the HUD reach the picture, and the score block sits in the top-left corner on both.
#include "content/level/LevelScene.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "support/GameFixture.h"

#include <array>
#include <cstdlib>

namespace {

// The engine member comes from the base fixture; this class adds only the window it draws into.
class LevelSceneScreenshot : public eng::test::GameTest {
protected:
    void TearDown() override {
        // The flag is a global, so a value left at true would make later tests in the same process
        // skip the opening too.
        content::skipLevelOpening = false;
        engine.reset();  // the renderer goes before its context
        display.reset();
        eng::PlayerPrefs::Close();
        GameTest::TearDown();
    }
    std::unique_ptr<eng::Display> display;
};

TEST_F(LevelSceneScreenshot, TheHudAndTheCityAppearAtBothAspectRatios) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    struct Case {
        int w, h;
        const char* file;
    };
    // Each shape gets a fresh engine and window. The old pair is dropped first, in the same order
    // as in TearDown, so the two never overlap.
    for (Case c : {Case{1280, 720, "level-16x9.png"}, Case{1024, 768, "level-4x3.png"}}) {
        engine.reset();
        display.reset();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{true, 12345, dataDir->path()});
        display = eng::Display::Open({c.w, c.h, false, "level", false});
        // Skipping leaves the whole test body at once, so a machine without the driver reports a
        // skip and not a failure.
        if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
        eng::InstallRenderer(*engine, display.get());
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        // The number counts from zero, so 2 is the third level.
        game::MainMenuManager::LevelNum = 2;
        content::skipLevelOpening = true;  // the HUD of play, not the opening's aeroplane
        content::RegisterLevelScene();
        eng::SceneManager::LoadScene("GamePlayBackUp");
        Tick(4);
        game::MainManager* mm = game::MainManager::instance;
        ASSERT_NE(mm, nullptr);
        mm->DisableObjectivePanel();
        // These frames run after the panel call, so the picture read below is one drawn after it.
        Tick(3);
        display->SaveScreenshot((dataDir->path() / c.file).string());
        if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) display->SaveScreenshot(std::string(dir) + "/" + c.file);

        std::vector<uint8_t> px;
        // ReadPixels fills in the size, and the limits below are shares of it. At 1280 by 720 the
        // block must start left of 128 and above 108, and end by 640.
        int w = 0, h = 0;
        ASSERT_TRUE(display->ReadPixels(px, w, h));
        const eng::ScreenRect score = mm->scorePanel->GetComponent<eng::RectTransform>()->GetScreenRect();
        EXPECT_LT(score.min.x, w * 0.1f) << c.file << ": the score block hugs the left edge";
        EXPECT_LT(score.min.y, h * 0.15f) << c.file << ": and the top, just under the banner strip";
        EXPECT_LE(score.max.x, w * 0.5f) << c.file << ": without reaching the middle";
        // Pixels are four bytes each in rows of w, so (10, 2) in a 1280 wide picture starts at
        // byte (2 * 1280 + 10) * 4 = 10280. The point must lie inside the picture.
        auto at = [&](float x, float y) {
            const uint8_t* p = &px[(size_t(int(y)) * w + int(x)) * 4];
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        // Six pixels in from the left edge, at half height. The three channels add up to 765 at
        // most, so a sum under 200 means a dark pixel.
        const auto panel = at(score.min.x + 6, score.center().y);
        EXPECT_LT(panel[0] + panel[1] + panel[2], 200) << c.file << ": the dark score panel is drawn";
        // An undrawn black frame would sum to 0 here and fail.
        const auto middle = at(w * 0.5f, h * 0.6f);
        EXPECT_GT(middle[0] + middle[1] + middle[2], 60) << c.file << ": the world is lit";
    }
}

}  // namespace
