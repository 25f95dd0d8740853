/*
 * Feeds made-up input into the engine and checks what game code reads back through Input. Presses,
 * axis values, pointers and hand-built SDL events go in first, and a Tick then turns them into the
 * state of one frame, so most tests feed, tick and read in that order. Held state carries over
 * from frame to frame, which is why table-driven tests call Input::Reset before each case. The
 * windowed tests at the end build their own engine on a hidden SDL window, so that events travel
 * through SDL's queue instead of being handed over directly.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"

#include <SDL.h>

#include <functional>

namespace eng::test {
namespace {

class InputTest : public EngineTest {
protected:
    InputSystem& input() { return InputSystem::Get(); }
};

// One way to press a button: set(true) presses it and set(false) lets it go, so the same checks
// can run over very different devices.
struct ButtonSource {
    const char* what;
    const char* button;
    std::function<void(bool)> set;
};

// Each source goes through four frames: pressed gives down and held, the next gives held alone,
// the release gives up and not held, and the last gives nothing.
TEST_F(InputTest, EveryButtonSourceGivesOneFrameEdges) {
    const ButtonSource sources[] = {
        {"key", "Jump", [](bool on) { on ? Input::PressKey("space") : Input::ReleaseKey("space"); }},
        {"mouse", "Fire1", [](bool on) { on ? Input::PressMouseButton(0) : Input::ReleaseMouseButton(0); }},
        {"gamepad", "Cancel", [](bool on) { Input::SetGamepadButton(SDL_CONTROLLER_BUTTON_B, on); }},
        {"virtual", "Fire1", [](bool on) { Input::SetVirtualButton("Fire1", on); }},
        {"virtual only", "T", [](bool on) { Input::SetVirtualButton("T", on); }},
    };
    for (const ButtonSource& s : sources) {
        SCOPED_TRACE(s.what);
        // "Fire1" is fed by both the mouse and the virtual case, so state left from one could make
        // the other pass.
        Input::Reset();
        s.set(true);
        EXPECT_FALSE(Input::GetButton(s.button)) << "presses show from the next frame";
        Tick();
        EXPECT_TRUE(Input::GetButtonDown(s.button));
        EXPECT_TRUE(Input::GetButton(s.button));
        Tick();
        EXPECT_FALSE(Input::GetButtonDown(s.button));
        EXPECT_TRUE(Input::GetButton(s.button));
        s.set(false);
        Tick();
        EXPECT_TRUE(Input::GetButtonUp(s.button));
        EXPECT_FALSE(Input::GetButton(s.button));
        Tick();
        EXPECT_FALSE(Input::GetButtonUp(s.button));
    }
}

TEST_F(InputTest, KeysByNameHaveOneFrameEdgesAndATapInsideOneFrameCounts) {
    Input::PressKey("M");  // names are case-blind
    Tick();
    EXPECT_TRUE(Input::GetKeyDown("m"));
    // The keyboard counts as present once a key has been pressed; a headless run without input
    // reports none.
    EXPECT_TRUE(Input::keyboardPresent());
    Tick();
    EXPECT_FALSE(Input::GetKeyDown("m"));
    EXPECT_TRUE(Input::GetKey("m"));

    // Press and release fall between two ticks. Both edges must show in the one frame that
    // follows, although the key is no longer held by then; otherwise a quick tap would be lost on
    // a slow frame.
    Input::PressKey("space");
    Input::ReleaseKey("space");
    Tick();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
}

TEST_F(InputTest, KeyAxisEasesInAndSettlesAtExactlyZero) {
    Input::PressKey("d");
    Tick();
    const float first = Input::GetAxis("Horizontal");
    // The axis climbs by 3 per second, so one frame of 1/60 s gives 3/60 = 0.05, while the raw
    // value is at 1 at once.
    EXPECT_NEAR(first, 3.0f / 60.0f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // At 3 per second the axis needs a third of a second to reach 1, so half a second leaves it
    // resting at the limit.
    RunFor(0.5);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    Input::ReleaseKey("d");
    Tick();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);
    RunFor(0.4);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);  // exactly, not a float crumb

    // Reversing goes through zero at once rather than coasting the old way.
    Input::PressKey("right");
    RunFor(0.5);
    Input::ReleaseKey("right");
    Input::PressKey("left");
    Tick();
    // A value still falling from 1 would be positive here. Starting again from zero, one frame to
    // the left gives -0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-5f);
}

TEST_F(InputTest, DeviceAndVirtualValuesAddUp) {
    // Each feed sets up one mix of inputs, and expected is the raw sum after scaling, inversion,
    // dead zone and clamping. For example, "w" gives 1 and the touch stick -0.25, together 0.75,
    // while a key and a stick both at 1 add up to 2 and are cut to 1. Mouse motion counts 0.1 a
    // pixel, so 20 pixels plus 0.5 give 2.5 with no cut.
    struct Case {
        const char* what;
        std::function<void()> feed;
        const char* axis;
        float expected;
    };
    const Case cases[] = {
        {"key and touch stick", [] { Input::PressKey("w"); Input::SetVirtualAxis("Vertical", -0.25f); }, "Vertical", 0.75f},
        {"keys clamp at 1", [] { Input::PressKey("d"); Input::SetVirtualAxis("Horizontal", 1.0f); }, "Horizontal", 1.0f},
        {"gamepad and touch", [] { Input::SetGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.5f); Input::SetVirtualAxis("Horizontal", 0.3f); }, "Horizontal", 0.8f},
        {"stick y is inverted", [] { Input::SetGamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.6f); }, "Vertical", -0.6f},
        {"stick dead zone", [] { Input::SetGamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.1f); }, "Horizontal", 0.0f},
        {"mouse is not clamped", [] { Input::InjectMouseMotion({20, 0}); Input::SetVirtualAxis("Mouse X", 0.5f); }, "Mouse X", 2.5f},
        {"mouse y grows upward", [] { Input::InjectMouseMotion({0, 10}); }, "Mouse Y", -1.0f},
        {"a name only touch feeds", [] { Input::SetVirtualAxis("Space", 1.0f); }, "Space", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys stay down until released, so without this a key from one case would add to the sum
        // of the next.
        Input::Reset();
        c.feed();
        Tick();
        // The raw value is read because a key's eased value would still be near zero after a
        // single frame.
        EXPECT_NEAR(Input::GetAxisRaw(c.axis), c.expected, 1e-5f);
    }
    // Mouse motion is per frame: nothing moved, nothing read.
    Input::Reset();
    Input::InjectMouseMotion({20, 0});
    // The first tick uses up the motion, and the second must then read zero.
    Tick(2);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, OverridesReplaceDevicesUntilCleared) {
    Input::PressKey("d");
    Input::SetAxisOverride("Horizontal", -0.4f);
    // No device feeds "Steer", so an override also works for a name that would otherwise read
    // zero.
    Input::SetAxisOverride("Steer", 0.7f);
    RunFor(0.5);
    // Exact equality shows that the override is neither eased nor added to the key that is held
    // down.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.4f);
    EXPECT_EQ(Input::GetAxis("Steer"), 0.7f);
    Input::ClearOverrides();
    // No tick runs between clearing and reading. The axis is already at 1 because the held key
    // went on easing beneath the override during the half second.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
}

TEST_F(InputTest, HeadlessWithoutGamepadReadsCleanly) {
    Tick(3);
    EXPECT_EQ(input().gamepadCount(), 0);
    EXPECT_FALSE(input().quitRequested());
    // Reading with no device attached and nothing injected must give plain zeros and false.
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"}) EXPECT_EQ(Input::GetAxis(axis), 0.0f) << axis;
    for (const char* button : {"Fire1", "Jump", "Submit", "Cancel"}) EXPECT_FALSE(Input::GetButton(button)) << button;
    EXPECT_FALSE(Input::keyboardPresent());
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputTest, ResetForgetsPressesAndCustomBindings) {
    Input::RegisterButton({"Boost", {"b"}});
    Input::PressKey("b");
    Input::PressKey("d");
    Input::SetVirtualAxis("Horizontal", 0.5f);
    Tick();
    // This proves that the binding and the press worked, so the checks after Reset cannot pass
    // merely because nothing was ever pressed.
    ASSERT_TRUE(Input::GetButton("Boost"));
    Input::Reset();
    Tick();
    EXPECT_FALSE(Input::GetButton("Boost"));
    EXPECT_FALSE(Input::GetKey("d"));
    // Both the held key and the virtual 0.5 must be gone; either one left behind would move the
    // axis off zero.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, InjectedPointersLastOneFrameAndDriveTheMouse) {
    Input::InjectPointer({0, PointerPhase::Down, {120, 40}});
    // The second pointer shows up in the event list but does not move the mouse: the position read
    // below is that of pointer 0, although this one came later.
    Input::InjectPointer({3, PointerPhase::Down, {10, 10}});
    Tick();
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    EXPECT_EQ(Input::pointerEvents()[1].id, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_EQ(Input::mousePosition(), Vec2(120, 40));
    Tick();
    EXPECT_TRUE(Input::pointerEvents().empty());
    // The events last one frame, but the button stays down because no Up has arrived for pointer
    // 0.
    EXPECT_TRUE(Input::GetMouseButton(0));
}

// --- SDL events, fed by hand so no device is needed. ---

SDL_Event WindowEvent(uint8_t kind, int a = 0, int b = 0) {
    // Fields that are not set below stay zero.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, so x and y are not pixels
// here.
SDL_Event Finger(uint32_t type, int64_t id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, FingersBecomeNumberedPointersInWindowPixels) {
    // The size event sets the scale for the fingers that follow: 0.5 of 800 is 400 and 0.25 of 600
    // is 150.
    input().HandleEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    input().HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    input().HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f));
    Tick();
    EXPECT_TRUE(input().windowSizeChanged());
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    // Pointers are numbered from 1 in the order the fingers land, whatever id SDL gives them.
    EXPECT_EQ(Input::pointerEvents()[0].id, 1);
    EXPECT_EQ(Input::pointerEvents()[0].position, Vec2(400, 150));
    EXPECT_EQ(Input::pointerEvents()[1].id, 2);

    // The order matters: lifting finger 9001 frees number 1, so the new finger 7 can take it
    // within the same frame, while finger 42 keeps number 2.
    input().HandleEvent(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    input().HandleEvent(Finger(SDL_FINGERMOTION, 42, 0.2f, 0.1f));
    input().HandleEvent(Finger(SDL_FINGERDOWN, 7, 1.0f, 1.0f));
    Tick();
    // The size flag belongs to the frame that handled the event and is down again a tick later.
    EXPECT_FALSE(input().windowSizeChanged());
    ASSERT_EQ(Input::pointerEvents().size(), 3u);
    EXPECT_EQ(Input::pointerEvents()[0].phase, PointerPhase::Up);
    EXPECT_EQ(Input::pointerEvents()[1].id, 2);
    EXPECT_EQ(Input::pointerEvents()[1].phase, PointerPhase::Move);
    EXPECT_EQ(Input::pointerEvents()[2].id, 1) << "a lifted finger's number is reused";
    EXPECT_EQ(Input::pointerEvents()[2].position, Vec2(800, 600));
}

TEST_F(InputTest, TouchPressesTheMouseButtonButMakesNoMousePointer) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // This id marks a mouse event that SDL makes up from a touch. The finger reports a pointer of
    // its own, so a second one from here would count the same touch twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 5;
    e.button.y = 6;
    input().HandleEvent(e);
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::pointerEvents().empty());

    // The rest of the event stays as it was, so the release still carries the touch id and the
    // left button.
    e.type = SDL_MOUSEBUTTONUP;
    input().HandleEvent(e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LCTRL;
    input().HandleEvent(key);
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown("left ctrl")) << "SDL key names are read in lower case";
    // The mouse button went up in this same frame, so it is the control key that holds "Fire1"
    // now.
    EXPECT_TRUE(Input::GetButton("Fire1"));
}

// Keeps the calls in order, so a repeated pause or a missing resume shows as a different list.
class PauseListener : public Behaviour {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST_F(InputTest, FocusAndBackgroundEventsPauseTheAppOnce) {
    PauseListener& listener = GameObject::Create("Listener").AddComponent<PauseListener>();
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    input().HandleEvent(background);
    // Going to the background and losing focus arrive in one frame and must give one pause call,
    // not two.
    input().HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Tick();
    EXPECT_TRUE(input().applicationPaused());
    // The app is already paused, so a second loss of focus adds nothing. The whole run gives true
    // once and then false once.
    input().HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Tick();
    input().HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Tick();
    EXPECT_EQ(listener.calls, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input().HandleEvent(quit);
    // The quit request shows as soon as the event is handled, with no tick in between.
    EXPECT_TRUE(input().quitRequested());
}

TEST(InputWindowedTest, TheLastDeviceUsedIsTheLatestKeyMouseFingerOrGamepadAction) {
    // The test needs a working video driver and is skipped, not failed, on a machine without one.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_Quit();
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    {
        // The engine lives in an inner block so that it is gone before the window it is attached
        // to is destroyed.
        Engine engine(EngineConfig{false, 1, {}});
        InputSystem::Get().AttachWindow(window);
        engine.Tick(1.0 / 60.0);
        EXPECT_EQ(Input::lastDevice(), InputDevice::None);
        // SDL copies the event into its queue, so handing over a local is fine. The tick then
        // makes the engine poll it.
        auto push = [&](SDL_Event e) {
            SDL_PushEvent(&e);
            engine.Tick(1.0 / 60.0);
        };
        SDL_Event finger{};
        finger.type = SDL_FINGERDOWN;
        finger.tfinger.fingerId = 3;
        finger.tfinger.x = finger.tfinger.y = 0.5f;
        push(finger);
        EXPECT_EQ(Input::lastDevice(), InputDevice::Touch);
        // The mouse event SDL makes up for a touch does not count as a mouse.
        SDL_Event touchMouse{};
        touchMouse.type = SDL_MOUSEMOTION;
        touchMouse.motion.which = SDL_TOUCH_MOUSEID;
        touchMouse.motion.xrel = 4;
        push(touchMouse);
        EXPECT_EQ(Input::lastDevice(), InputDevice::Touch);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_d;
        push(key);
        EXPECT_EQ(Input::lastDevice(), InputDevice::KeyboardMouse);
        // The key has just made KeyboardMouse the last device. Going back to touch first means the
        // mouse motion below has to bring about the change itself.
        push(finger);
        SDL_Event mouse{};
        mouse.type = SDL_MOUSEMOTION;
        mouse.motion.xrel = 4;
        push(mouse);
        EXPECT_EQ(Input::lastDevice(), InputDevice::KeyboardMouse);

        // A stick pushed takes over; held there, it does not take back a key pressed later.
        Input::SetGamepadAxis(0, 0.9f);
        engine.Tick(1.0 / 60.0);
        EXPECT_EQ(Input::lastDevice(), InputDevice::Gamepad);
        key.key.keysym.sym = SDLK_w;
        push(key);
        // The stick is still at 0.9 during this extra frame. It counts when pushed, not while
        // held, so the key pressed after it stays the latest action.
        engine.Tick(1.0 / 60.0);
        EXPECT_EQ(Input::lastDevice(), InputDevice::KeyboardMouse);
        // The gamepad takes over again through a button press, which is a new action even though
        // the stick has not moved.
        Input::SetGamepadButton(0, true);
        engine.Tick(1.0 / 60.0);
        EXPECT_EQ(Input::lastDevice(), InputDevice::Gamepad);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A windowed run reads SDL's own queue; the offscreen video driver gives a window with no screen.
TEST(InputWindowedTest, PollsSdlEventsOnceAWindowExists) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_Quit();
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    {
        Engine engine(EngineConfig{false, 1, {}});
        InputSystem::Get().AttachWindow(window);
        // One tick runs before anything is pushed, so events from creating the window are out of
        // the way.
        engine.Tick(1.0 / 60.0);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_k;
        SDL_PushEvent(&e);
        SDL_Event f{};
        f.type = SDL_FINGERDOWN;
        f.tfinger.fingerId = 5;
        f.tfinger.x = 0.5f;
        f.tfinger.y = 0.5f;
        SDL_PushEvent(&f);
        // Both events are waiting in the queue, and this single tick must take them both.
        engine.Tick(1.0 / 60.0);
        EXPECT_TRUE(Input::GetKeyDown("k"));
        ASSERT_EQ(Input::pointerEvents().size(), 1u);
        // The test sends no size event, so the scale comes from the attached window: half of 320
        // is 160 and half of 200 is 100.
        EXPECT_EQ(Input::pointerEvents()[0].position, Vec2(160, 100));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // Through the queue a quit request needs a tick to be polled, unlike an event given
        // straight to HandleEvent.
        engine.Tick(1.0 / 60.0);
        EXPECT_TRUE(InputSystem::Get().quitRequested());
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
}  // namespace eng::test
