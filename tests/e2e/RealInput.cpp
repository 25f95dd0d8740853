/*
 * Turns the hands of a test into SDL events and steps the engine inside the app's own frame.
 * MakeEngine opens a Platform around a new engine, and a null platform_ afterwards means there is
 * no window. The key, mouse and finger helpers just queue events through Push, so nothing reaches
 * the game until a later Tick runs StepFrame; the gamepad helpers set the state of a virtual
 * device instead. Widget helpers ask the UI for a centre and whether a press would reach it, then
 * convert that point with ToWindow. mouse_ and buttonsHeld_ carry the pointer's state from one
 * event to the next.
 */
#include "RealInput.h"

#include "app/CommandLine.h"
#include "app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTesting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace e2e {
namespace {

// StepFrame passes this step to the engine however long a frame really took, so game time does not
// depend on the machine's speed.
constexpr double kStep = 1.0 / 60.0;

// SDL's key names are matched without case, so the game's lower-case names work as they are.
SDL_Keycode KeycodeFor(const std::string& name) { return SDL_GetKeyFromName(name.c_str()); }

}  // namespace

// Constructor and destructor are defined here because the header just forward-declares
// app::Platform, and the unique_ptr needs the full type to delete it.
RealInputTest::RealInputTest() = default;
RealInputTest::~RealInputTest() = default;

// platform_ is filled by MakeEngine during the base SetUp, so the check has to follow it.
// GTEST_SKIP returns from this function alone: a derived SetUp that calls it carries on without a
// window.
void RealInputTest::SetUp() {
    SessionTest::SetUp();
    if (!platform_) GTEST_SKIP() << "the offscreen video driver could not open a GL ES 3 window here";
    Tick();  // the pump opens SDL input and learns the window
}

void RealInputTest::TearDown() {
    if (gamepad_) {
        // The id is read before the joystick closes, because the handle is invalid afterwards.
        // Detaching wants a device index, which can shift as devices come and go, so the loop
        // finds the index again by this id.
        const SDL_JoystickID id = SDL_JoystickInstanceID(gamepad_);
        SDL_JoystickClose(gamepad_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        gamepad_ = nullptr;
    }
    // The subsystem is shut down just when AttachGamepad started it; otherwise its owner still
    // counts on it.
    if (ownsControllerInit_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    ownsControllerInit_ = false;
    SessionTest::TearDown();  // the engine (and its renderer) goes before the window
    platform_.reset();
}

std::unique_ptr<eng::Engine> RealInputTest::MakeEngine() {
    platform_.reset();  // a relaunch: the previous engine is gone, so its window may close
    auto made = std::make_unique<eng::Engine>(eng::EngineConfig{false, 12345, dataDir->path()});
    app::Options options;
    const eng::Vec2 size = windowSize();
    options.width = static_cast<int>(size.x);
    options.height = static_cast<int>(size.y);
    platform_ = std::make_unique<app::Platform>();
    // On failure platform_ goes back to null, which the rest of the class reads as no window:
    // SetUp skips, StepFrame ticks the bare engine and Screenshot returns false.
    if (!platform_->Open(*made, options)) platform_.reset();
    else SetDrawing(drawing_);  // a relaunch keeps what the test chose
    // No motion event is sent here. The pointer is merely taken to be at the centre, (640, 360) in
    // a 1280x720 window, and the first move's relative part counts from there.
    mouse_ = size * 0.5f;
    buttonsHeld_ = 0;
    return made;
}

void RealInputTest::StepFrame(double) {
    // A fixed real step, whatever the caller asked: the app's own frame around the engine's.
    if (platform_) platform_->BeforeFrame();
    engine->Tick(kStep);
    if (platform_) platform_->AfterFrame();
}

uint32_t RealInputTest::windowId() const {
    const eng::Display* d = eng::Display::Current();
    return d ? SDL_GetWindowID(d->window()) : 0;
}

// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on error, so 1 is the one good result.
void RealInputTest::Push(SDL_Event& e) {
    const int pushed = SDL_PushEvent(&e);
    ASSERT_EQ(pushed, 1) << "SDL_PushEvent(type " << e.type << "): " << SDL_GetError();
}

// --- Keys ---

void RealInputTest::Key(SDL_Keycode key, bool down) {
    ASSERT_NE(key, SDLK_UNKNOWN) << "no such key";
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // A real key press carries both codes and a reader may go by either, so the scancode is looked
    // up from the keycode in the current key map.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(e);
}

void RealInputTest::KeyDown(SDL_Keycode key) { Key(key, true); }
void RealInputTest::KeyUp(SDL_Keycode key) { Key(key, false); }

// The name is checked here as well as in Key because just this overload can still quote the
// misspelt name in the failure.
void RealInputTest::KeyDown(const std::string& key) {
    const SDL_Keycode k = KeycodeFor(key);
    ASSERT_NE(k, SDLK_UNKNOWN) << "no key named \"" << key << "\"";
    Key(k, true);
}

void RealInputTest::KeyUp(const std::string& key) {
    const SDL_Keycode k = KeycodeFor(key);
    ASSERT_NE(k, SDLK_UNKNOWN) << "no key named \"" << key << "\"";
    Key(k, false);
}

// The frame between down and up lets code that looks at the key once a frame see it held.
void RealInputTest::PressKey(const std::string& key) {
    KeyDown(key);
    Tick();
    KeyUp(key);
    Tick();
}

void RealInputTest::HoldKey(const std::string& key, double seconds) {
    KeyDown(key);
    RunFor(seconds);
    KeyUp(key);
    Tick();
}

bool RealInputTest::HoldKeyUntil(const std::string& key, const std::function<bool()>& done, double seconds) {
    KeyDown(key);
    // The result is kept before the release, since the extra frame below could change what done
    // reports. The key goes up after a timeout too, so it does not stay held into the next step.
    const bool reached = RunUntil(done, seconds);
    KeyUp(key);
    Tick();
    return reached;
}

// --- Mouse ---

void RealInputTest::PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId();
    e.motion.which = 0;
    e.motion.state = buttonsHeld_;
    e.motion.x = x;
    e.motion.y = y;
    // The relative part has to be worked out before mouse_ is overwritten below. From (640, 360)
    // to (700, 340) it is (60, -20).
    e.motion.xrel = x - static_cast<int>(std::lround(mouse_.x));
    e.motion.yrel = y - static_cast<int>(std::lround(mouse_.y));
    mouse_ = {static_cast<float>(x), static_cast<float>(y)};
    Push(e);
}

void RealInputTest::MouseMoveTo(eng::Vec2 at) {
    PushMotion(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

// The delta is rounded to whole pixels on each call and the rest is dropped, so repeated moves of
// 0.4 pixel add up to nothing.
void RealInputTest::MouseMoveBy(eng::Vec2 delta) {
    // A mouse look keeps going past the window's edge (relative mode), so the position is not
    // clamped; only the relative motion matters to a look.
    PushMotion(static_cast<int>(std::lround(mouse_.x)) + static_cast<int>(std::lround(delta.x)),
               static_cast<int>(std::lround(mouse_.y)) + static_cast<int>(std::lround(delta.y)));
}

// The event takes its position from mouse_, so move the pointer first.
void RealInputTest::MouseButton(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId();
    e.button.which = 0;
    e.button.button = static_cast<uint8_t>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(std::lround(mouse_.x));
    e.button.y = static_cast<int>(std::lround(mouse_.y));
    // SDL_BUTTON turns a button number into a bit: left (1) gives 1 and right (3) gives 4, so
    // motion with both held reports 5.
    if (down) buttonsHeld_ |= SDL_BUTTON(button);
    else buttonsHeld_ &= ~SDL_BUTTON(button);
    Push(e);
}

void RealInputTest::MouseButtonDown(int button) { MouseButton(button, true); }
void RealInputTest::MouseButtonUp(int button) { MouseButton(button, false); }

// The frame after the move lets the UI see the pointer arrive before the press, and press and
// release fall in separate frames.
void RealInputTest::ClickAt(eng::Vec2 at, int button) {
    MouseMoveTo(at);
    Tick();
    MouseButtonDown(button);
    Tick();
    MouseButtonUp(button);
    Tick();
}

bool RealInputTest::Click(const std::string& path) {
    // Hidden objects are found too, so the overload below can give the real reason instead of
    // reporting a missing path.
    const eng::GameObject* go = eng::ui::FindIncludingHidden(path);
    EXPECT_TRUE(go) << "cannot click " << path << ": there is no object at that path";
    return go && Click(*go);
}

// The point is written even when the result is false, so callers must check the result before
// using it.
bool RealInputTest::ReachableCentre(const std::string& path, const char* verb, eng::Vec2& at) const {
    eng::Vec2 centre;
    const std::string why = WhyNotClickable(path, &centre);
    EXPECT_TRUE(why.empty()) << "cannot " << verb << " " << path << ": " << why;
    at = ToWindow(centre);
    return why.empty();
}

// No frame runs after the press, so the app sees it at the caller's next Tick. On true the button
// is left down and the caller has to release it.
bool RealInputTest::MouseDownOn(const std::string& path, int button) {
    eng::Vec2 at;
    if (!ReachableCentre(path, "press", at)) return false;
    MouseMoveTo(at);
    Tick();
    MouseButtonDown(button);
    return true;
}

bool RealInputTest::HoldMouseOn(const std::string& path, double seconds) {
    if (!MouseDownOn(path)) return false;
    Tick();
    RunFor(seconds);
    MouseButtonUp();
    Tick();
    return true;
}

bool RealInputTest::Click(const eng::GameObject& widget) {
    eng::Vec2 centre;
    const std::string why = eng::ui::WhyUnreachable(widget, centre);
    EXPECT_TRUE(why.empty()) << "cannot click " << widget.path() << ": " << why;
    // EXPECT_TRUE records the failure but does not return, so this check is what keeps the click
    // from landing on whatever covers the widget.
    if (!why.empty()) return false;
    ClickAt(ToWindow(centre));
    return true;
}

// --- Fingers ---

void RealInputTest::Finger(uint32_t type, int64_t finger, eng::Vec2 at) {
    // The requested size is a fallback; with a display open, SDL's actual window size replaces it.
    // In a 1280x720 window the point (640, 180) becomes (0.5, 0.25).
    int w = static_cast<int>(windowSize().x), h = static_cast<int>(windowSize().y);
    if (const eng::Display* d = eng::Display::Current()) SDL_GetWindowSize(d->window(), &w, &h);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = at.x / static_cast<float>(w);  // SDL's touch positions are 0..1 of the window
    e.tfinger.y = at.y / static_cast<float>(h);
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    e.tfinger.windowID = windowId();
    Push(e);
}

void RealInputTest::FingerDown(int64_t finger, eng::Vec2 at) { Finger(SDL_FINGERDOWN, finger, at); }
void RealInputTest::FingerMove(int64_t finger, eng::Vec2 at) { Finger(SDL_FINGERMOTION, finger, at); }
void RealInputTest::FingerUp(int64_t finger, eng::Vec2 at) { Finger(SDL_FINGERUP, finger, at); }

bool RealInputTest::Touch(const std::string& path, int64_t finger) { return HoldFingerOn(path, 0.0, finger); }

// The centre is taken once, so the finger lifts where it went down even if the widget has moved
// meanwhile. With zero seconds the Tick still separates down from up, which is what Touch relies
// on.
bool RealInputTest::HoldFingerOn(const std::string& path, double seconds, int64_t finger) {
    eng::Vec2 at;
    if (!ReachableCentre(path, "touch", at)) return false;
    FingerDown(finger, at);
    Tick();
    RunFor(seconds);
    FingerUp(finger, at);
    Tick();
    return true;
}

// --- Gamepad ---

bool RealInputTest::AttachGamepad(std::string* why) {
    // SDL_GetError holds the latest error, so this has to be called before another SDL call can
    // replace it.
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason + ": " + SDL_GetError();
        return false;
    };
    if (gamepad_) return true;
    // The offscreen window never has keyboard focus, and SDL drops joystick input of an app
    // without focus unless told to keep it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return fail("no game controller support");
        ownsControllerInit_ = true;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Axis and button counts match SDL's controller enums, which lets GamepadAxis and
    // GamepadButton pass an enum value straight through as the joystick's index.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return fail("no virtual joystick");
    gamepad_ = SDL_JoystickOpen(index);
    if (!gamepad_) return fail("the virtual joystick did not open");
    if (!SDL_IsGameController(index)) return fail("the virtual joystick has no controller mapping");
    Tick(2);  // the pump sees it plugged in and opens it
    return true;
}

void RealInputTest::GamepadAxis(SDL_GameControllerAxis axis, float value) {
    ASSERT_NE(gamepad_, nullptr) << "AttachGamepad first";
    const float v = std::clamp(value, -1.0f, 1.0f);
    // Sint16 reaches one further below zero than above, so each side has its own scale: -1 gives
    // -32768, 1 gives 32767 and 0.5 gives 16384.
    const auto raw = static_cast<Sint16>(std::lround(v < 0 ? v * 32768.0f : v * 32767.0f));
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(gamepad_, axis, std::max<Sint16>(raw, -32768)), 0) << SDL_GetError();
}

// The state lasts until it is set again, and SDL picks it up at its next update, so run a frame
// between press and release.
void RealInputTest::GamepadButton(SDL_GameControllerButton button, bool pressed) {
    ASSERT_NE(gamepad_, nullptr) << "AttachGamepad first";
    ASSERT_EQ(SDL_JoystickSetVirtualButton(gamepad_, button, pressed ? 1 : 0), 0) << SDL_GetError();
}

// --- Window and picture ---

eng::Vec2 RealInputTest::ToWindow(eng::Vec2 uiPixel) const {
    const eng::Display* d = eng::Display::Current();
    if (!d) return uiPixel;
    int w = 0, h = 0;
    SDL_GetWindowSize(d->window(), &w, &h);
    const eng::Vec2 drawable = d->size();
    // Guards the division below. With a drawable of 2560x1440 in a 1280x720 window, the UI pixel
    // (1000, 500) maps to (500, 250).
    if (drawable.x <= 0 || drawable.y <= 0) return uiPixel;
    return {uiPixel.x * static_cast<float>(w) / drawable.x, uiPixel.y * static_cast<float>(h) / drawable.y};
}

eng::ScreenRect RealInputTest::DrawnRect(const std::string& path) const {
    const eng::GameObject* go = eng::ui::FindIncludingHidden(path);
    if (!go || !go->activeInHierarchy()) return {};
    const auto* rt = go->GetComponent<eng::RectTransform>();
    if (!rt) return {};
    const eng::ScreenRect r = rt->GetScreenRect();
    return {ToWindow(r.min), ToWindow(r.max)};
}

// When no object is found, centre is left as the caller had it.
std::string RealInputTest::WhyNotClickable(const std::string& path, eng::Vec2* centre) const {
    const eng::GameObject* go = eng::ui::FindIncludingHidden(path);
    if (!go) return "there is no object at that path";
    eng::Vec2 at;
    std::string why = eng::ui::WhyUnreachable(*go, at);
    if (centre) *centre = at;
    return why;
}

void RealInputTest::SetDrawing(bool on) {
    eng::Renderer* r = eng::Renderer::Instance();
    eng::Display* d = eng::Display::Current();
    if (!r || !d) return;
    drawing_ = on;
    r->AttachDisplay(on ? d : nullptr);
    const eng::Vec2 size = d->size();
    // The viewport is set in both cases, so it keeps the window's drawable size after the display
    // is detached.
    r->SetViewportSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

bool RealInputTest::Screenshot(const std::string& name) {
    if (!platform_) return false;
    const bool wasDrawing = drawing_;
    // With drawing off there is no current picture, so two frames are drawn first, which moves the
    // game on by 2/60 s. With drawing on, the picture is saved without a tick.
    if (!wasDrawing) {
        SetDrawing(true);
        Tick(2);
    }
    const std::string file = name + ".png";
    const bool saved = platform_->SaveScreenshot((dataDir->path() / file).string());
    // The return value speaks for the data folder's picture alone, not for this extra copy.
    if (const char* dir = std::getenv("IRONSHIFT_SHOTS_DIR")) platform_->SaveScreenshot(std::string(dir) + "/" + file);
    if (!wasDrawing) SetDrawing(false);
    return saved;
}

}  // namespace e2e
