// The real-input hands themselves: each kind of pushed SDL event reaches what the game reads,
// through the app's event pump, and a click lands where the button is drawn.
#include "RealInput.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>

namespace {

class RealInputHands : public e2e::RealInputTest {
protected:
    void OpenMenu() {
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);  // a returning player: the menu, not the tutorial
        eng::SceneManager::LoadScene("splash");
        ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 8.0)) << "the menu never showed";
        RunFor(0.5);
    }
};

TEST_F(RealInputHands, PushedWKeyAndAClickOnTheDrawnButtonReachTheGame) {
    OpenMenu();
    KeyDown("w");
    Tick();
    EXPECT_TRUE(eng::Input::GetKey("w"));
    EXPECT_TRUE(eng::Input::GetKeyDown("w"));
    EXPECT_EQ(eng::Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(eng::Input::keyboardPresent());
    KeyUp("w");
    Tick();
    EXPECT_FALSE(eng::Input::GetKey("w"));
    EXPECT_EQ(eng::Input::GetAxisRaw("Vertical"), 0.0f);

    // A click beside the button does nothing; on it, the character screen opens.
    const eng::ScreenRect play = DrawnRect("MainMenu/PlayButton");
    ASSERT_FALSE(play.empty());
    EXPECT_TRUE(play.min.x >= 0 && play.max.x <= kWidth && play.min.y >= 0 && play.max.y <= kHeight);
    ClickAt({play.max.x + 40, play.center().y});
    RunFor(0.5);
    EXPECT_FALSE(Active("PlayerSelectionPanel")) << "a click beside PLAY pressed it";
    ASSERT_TRUE(Click("MainMenu/PlayButton"));
    EXPECT_TRUE(RunUntil([] { return Active("PlayerSelectionPanel/NextButton"); }, 2.0));
    EXPECT_EQ(eng::Input::mousePosition(), mouse());
}

TEST_F(RealInputHands, MouseMotionFingersAndHeldKeysReachTheGame) {
    OpenMenu();
    // Relative motion feeds the look axis; absolute moves put the pointer where they say.
    MouseMoveBy({30, 0});
    Tick();
    EXPECT_GT(eng::Input::GetAxis("Mouse X"), 0.0f);
    MouseMoveTo({200, 100});
    Tick();
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(200, 100));

    // A finger on the drawn button presses it as the mouse does.
    ASSERT_TRUE(Touch("MainMenu/PlayButton"));
    EXPECT_TRUE(RunUntil([] { return Active("PlayerSelectionPanel/NextButton"); }, 2.0));

    // A held key stays held for the whole hold, and is up after it.
    int heldFrames = 0;
    KeyDown("left ctrl");
    for (int i = 0; i < 30; ++i) {
        Tick();
        heldFrames += eng::Input::GetButton("Fire1") ? 1 : 0;
    }
    KeyUp("left ctrl");
    Tick();
    EXPECT_EQ(heldFrames, 30);
    EXPECT_FALSE(eng::Input::GetButton("Fire1"));
}

TEST_F(RealInputHands, AVirtualGamepadDrivesTheAxesAndButtons) {
    OpenMenu();
    std::string why;
    if (!AttachGamepad(&why)) GTEST_SKIP() << "SDL could not fake a gamepad here: " << why;
    EXPECT_EQ(eng::InputSystem::Get().gamepadCount(), 1);
    GamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);  // stick pushed away: forward
    GamepadButton(SDL_CONTROLLER_BUTTON_A, true);
    Tick();
    EXPECT_NEAR(eng::Input::GetAxis("Vertical"), 1.0f, 0.01f);
    EXPECT_TRUE(eng::Input::GetButton("Jump"));
    GamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
    GamepadButton(SDL_CONTROLLER_BUTTON_A, false);
    Tick();
    EXPECT_EQ(eng::Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(eng::Input::GetButton("Jump"));
}

}  // namespace
