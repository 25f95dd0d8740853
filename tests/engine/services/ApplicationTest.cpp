// Application services: the quit request, the identifier, and the screen-sleep setting.
#include "engine/services/Application.h"

#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

namespace {

using eng::Application;

// Exercises the Application flags, which are static and therefore outlive a test, so the fixture
// resets them and the settings on both sides. The screen test walks from no video at all to a live
// SDL video subsystem, and its steps depend on that order.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        eng::Settings::Reset();
    }
    void TearDown() override {
        Application::Reset();
        eng::Settings::Reset();
    }
};

TEST_F(ApplicationTest, QuitIsRequestedUntilReset) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, IdentifierComesFromSettings) {
    EXPECT_EQ(Application::identifier(), "com.ironshift.game");
    eng::Settings::Override("app.identifier", "com.example.other");
    EXPECT_EQ(Application::identifier(), "com.example.other");
}

TEST_F(ApplicationTest, ScreenSettingIsRememberedHeadlessAndAppliedWithVideo) {
    // The first half covers the setter without video, so it would prove nothing if an earlier test
    // had left video running.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    Application::SetScreenNeverSleeps(true);
    EXPECT_TRUE(Application::screenNeverSleeps());

    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video here: " << SDL_GetError();
    // Turns the screen saver on first, so the false read below must come from ApplyScreenSetting.
    SDL_EnableScreenSaver();
    Application::ApplyScreenSetting();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    // With video up the setter takes effect at once, without another apply call.
    Application::SetScreenNeverSleeps(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Application::SetScreenNeverSleeps(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
