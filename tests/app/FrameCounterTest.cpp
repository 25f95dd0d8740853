// The frame counter as a player meets it: F3 pressed on a real (offscreen) window shows and hides
// it, --show-fps starts with it shown, and it sits in the lower-right corner at 16:9 and 4:3,
// clear of the banner strip along the top, taking no taps.
#include "app/FrameCounter.h"

#include "app/CommandLine.h"
#include "app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class FrameCounterTest : public ::testing::Test {
protected:
    // A window of the given size opened by the app's own Platform, as the game opens it.
    bool Open(int width, int height) {
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{false, 1, {}});
        app::Options options;
        options.width = width;
        options.height = height;
        platform = std::make_unique<app::Platform>();
        if (!platform->Open(*engine, options)) return false;
        Frame();
        return true;
    }
    void TearDown() override {
        engine.reset();
        platform.reset();
    }
    void Frame() {
        platform->BeforeFrame();
        engine->Tick(1.0 / 60.0);
        platform->AfterFrame();
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(eng::Display::Current()->window());
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Frame();
        Key(key, false);
        Frame();
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<app::Platform> platform;
};

TEST_F(FrameCounterTest, F3ShowsAndHidesIt) {
    if (!Open(1280, 720)) GTEST_SKIP() << "no offscreen GL ES window here";
    app::FrameCounter& counter = app::FrameCounter::Install(false);
    Frame();
    EXPECT_FALSE(counter.isShowing()) << "off unless asked for";
    Tap(SDLK_F3);
    EXPECT_TRUE(counter.isShowing());
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(counter.label(), "60 fps  16.7 ms") << "the count of the last half second, in real time";
    Tap(SDLK_F2);
    EXPECT_TRUE(counter.isShowing()) << "another key leaves it alone";
    Tap(SDLK_F3);
    EXPECT_FALSE(counter.isShowing());
}

TEST_F(FrameCounterTest, ShowFpsStartsWithItInTheLowerRightCorner) {
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        if (!Open(width, height)) GTEST_SKIP() << "no offscreen GL ES window here";
        app::FrameCounter& counter = app::FrameCounter::Install(true);
        Frame();
        ASSERT_TRUE(counter.isShowing());
        const eng::ScreenRect rect = counter.panel->GetComponent<eng::RectTransform>()->GetScreenRect();
        EXPECT_GT(rect.min.x, width * 0.75f);
        EXPECT_GT(rect.min.y, height * 0.9f) << "well below the banner strip at the top";
        EXPECT_LE(rect.max.x, width);
        EXPECT_LE(rect.max.y, height);
        EXPECT_LT(rect.width(), width * 0.2f) << "small";
        EXPECT_FALSE(counter.text->raycastTarget);
        TearDown();
    }
}

}  // namespace
