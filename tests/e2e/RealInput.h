// Play as a person does: a windowed engine opened by the app's own Platform on SDL's offscreen
// video driver, and hands that push SDL events into SDL's real queue (SDL_PushEvent), so the
// app's event pump reads them at the start of the next frame like a keyboard, mouse, finger or
// gamepad. Nothing here calls the input system's test API: a car that does not drive by W fails.
//
//     class MyTest : public e2e::RealInputTest {};
//     TEST_F(MyTest, Drives) {
//         eng::SceneManager::LoadScene("splash");
//         ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 8.0));
//         Click("MainMenu/PlayButton");   // the mouse moves there, presses and releases
//         HoldKey("w", 5.0);              // key down, five seconds of frames, key up
//     }
//
// Frames are a fixed 1/60 s each, wrapped in the app's BeforeFrame/AfterFrame. Drawing a level
// frame with the software rasteriser costs ~90 ms (a frame without drawing ~10 ms), so frames
// are not drawn unless a test turns it on (SetDrawing) or takes a Screenshot; the window, its
// size, the UI's layout and the event pump are the same either way.
#pragma once

#include "SessionFixture.h"

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace app {
class Platform;
}
namespace eng {
class GameObject;
}

namespace e2e {

class RealInputTest : public SessionTest {
protected:
    RealInputTest();
    ~RealInputTest() override;
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<eng::Engine> MakeEngine() override;
    void StepFrame(double step) override;

    static constexpr int kWidth = 1280;  ///< window size, pixels, unless windowSize() says otherwise
    static constexpr int kHeight = 720;
    /// The window's size in pixels; a fixture that shoots another aspect ratio returns its own.
    virtual eng::Vec2 windowSize() const { return {kWidth, kHeight}; }

    // --- Keys, by SDL key name ("w", "escape", "left ctrl", "1") or keycode; scancode filled. ---
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void KeyDown(SDL_Keycode key);
    void KeyUp(SDL_Keycode key);
    /// Down, one frame, up, one frame.
    void PressKey(const std::string& key);
    /// Down, `seconds` of frames, up, one frame.
    void HoldKey(const std::string& key, double seconds);
    /// Holds `key` until `done` (checked every frame) or `seconds`; false when `done` never held.
    bool HoldKeyUntil(const std::string& key, const std::function<bool()>& done, double seconds);

    // --- Mouse, in window pixels (y down). Buttons are SDL's: SDL_BUTTON_LEFT, _RIGHT, ... ---
    /// Moves the pointer to `at`; the relative motion is the way from where it was.
    void MouseMoveTo(eng::Vec2 at);
    /// Moves the pointer by `delta` (as a mouse look would).
    void MouseMoveBy(eng::Vec2 delta);
    void MouseButtonDown(int button = SDL_BUTTON_LEFT);
    void MouseButtonUp(int button = SDL_BUTTON_LEFT);
    eng::Vec2 mouse() const { return mouse_; }
    /// Moves to the centre of the widget at `path` as drawn, one frame, presses, one frame,
    /// releases, one frame. A test failure (and false) when it is missing, hidden, off screen
    /// or covered by another widget.
    bool Click(const std::string& path);
    bool Click(const eng::GameObject& widget);
    /// The same at a window point.
    void ClickAt(eng::Vec2 at, int button = SDL_BUTTON_LEFT);
    /// Moves to the centre of `path` as drawn, one frame, and presses `button`; it stays held
    /// until MouseButtonUp (as a thumb holds GAS). False, and a test failure, when unreachable.
    bool MouseDownOn(const std::string& path, int button = SDL_BUTTON_LEFT);
    /// Holds the left button on `path` for `seconds`, releases it there, one frame.
    bool HoldMouseOn(const std::string& path, double seconds);

    // --- Fingers, in window pixels; `finger` is any id that stays the same for one touch. ---
    void FingerDown(int64_t finger, eng::Vec2 at);
    void FingerMove(int64_t finger, eng::Vec2 at);
    void FingerUp(int64_t finger, eng::Vec2 at);
    /// A finger down on the centre of `path` as drawn, one frame, up, one frame.
    bool Touch(const std::string& path, int64_t finger = 1);
    /// A finger held on the centre of `path` for `seconds`, then lifted there, one frame.
    bool HoldFingerOn(const std::string& path, double seconds, int64_t finger = 1);

    // --- A gamepad: a virtual game controller SDL reports as plugged in. ---
    /// Plugs it in and runs a frame so the app opens it; false (with why) when SDL cannot.
    bool AttachGamepad(std::string* why = nullptr);
    /// `axis` an SDL_GameControllerAxis, `value` in [-1, 1]; read at the next frame.
    void GamepadAxis(SDL_GameControllerAxis axis, float value);
    void GamepadButton(SDL_GameControllerButton button, bool pressed);

    // --- The window and the picture. ---
    /// Where the widget at `path` is drawn, in window pixels; empty when it is missing or hidden.
    eng::ScreenRect DrawnRect(const std::string& path) const;
    /// Why a press on the centre of `path` would not reach it; empty when it would.
    std::string WhyNotClickable(const std::string& path, eng::Vec2* centre = nullptr) const;
    /// Draws every frame, or none (the default); the UI lays out at the window size either way.
    void SetDrawing(bool on);
    /// Writes the window's picture as `name`.png to the data folder (and IRONSHIFT_SHOTS_DIR when
    /// set), drawing two frames first when drawing is off.
    bool Screenshot(const std::string& name);

private:
    /// One mouse motion to the window pixel (x, y), its relative part from where the mouse was.
    void PushMotion(int x, int y);
    void Push(SDL_Event& e);
    void Key(SDL_Keycode key, bool down);
    void MouseButton(int button, bool down);
    void Finger(uint32_t type, int64_t finger, eng::Vec2 at);
    /// The centre of `path` in window pixels; false, and a test failure naming `verb`, when a
    /// press there would not reach it.
    bool ReachableCentre(const std::string& path, const char* verb, eng::Vec2& at) const;
    /// Window pixels from UI pixels (they differ only on high-density screens).
    eng::Vec2 ToWindow(eng::Vec2 uiPixel) const;
    uint32_t windowId() const;

    std::unique_ptr<app::Platform> platform_;
    eng::Vec2 mouse_{kWidth * 0.5f, kHeight * 0.5f};
    uint32_t buttonsHeld_ = 0;  // SDL_BUTTON masks, so motion while held drags
    SDL_Joystick* gamepad_ = nullptr;
    bool ownsControllerInit_ = false;
    bool drawing_ = false;
};

}  // namespace e2e
