// Where SDL meets input: the poll loop of a windowed run and the translation of each SDL event
// into queued presses, pointers and window notices. Headless engines never get here.
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// SDL numbers mouse buttons 1 left, 2 middle, 3 right; the game's are 0 left, 1 right, 2 middle.
int GameMouseButton(uint8_t sdlButton) {
    // Buttons outside these five become -1, which HandleEvent drops before anything is queued.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}
}  // namespace

// Before SDL input is open this only stores the pointer, as RefreshWindowSize returns early;
// PollSdl then reads the size once it can.
void InputSystem::AttachWindow(SDL_Window* window) {
    window_ = window;
    if (window_) RefreshWindowSize();
}

// Drains SDL's queue completely each frame. Until the video subsystem is up it returns without
// opening anything and tries again on the next frame.
void InputSystem::PollSdl() {
    Engine* engine = Engine::TryGet();
    if (!engine || engine->headless()) return;
    if (!sdlOpen_) {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // no window yet: nothing to read
        OpenSdlInput();
    }
    // Repeated each frame until a window is found and has a width, because finger positions cannot
    // be scaled without one.
    if (!window_ || windowSize_.x <= 0) RefreshWindowSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void InputSystem::OpenSdlInput() {
    // Set before the gamepad setup, so a failure there is logged once and not retried every frame.
    sdlOpen_ = true;
    // Real touches come as finger events; a mouse must not also pretend to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // Ownership is recorded only when this call started the subsystem. If other code had
        // already started it, CloseSdlInput leaves it running.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) ownsControllerSubsystem_ = true;
        else Log::Warn("Input: no gamepad support ({}); keyboard, mouse and touch still work", SDL_GetError());
    }
    // Controllers already plugged in arrive as SDL_CONTROLLERDEVICEADDED events.
}

// Does nothing if SDL input was never opened, so the destructor may call it in a headless engine.
// Handles are closed before the subsystem quits, since they are not valid after it.
void InputSystem::CloseSdlInput() {
    if (!sdlOpen_) return;
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    if (ownsControllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    ownsControllerSubsystem_ = false;
    sdlOpen_ = false;
}

void InputSystem::RefreshWindowSize() {
    if (!sdlOpen_) return;
    // Tries the window with keyboard focus, then the one under the mouse, then the one with the
    // current GL context. Once found, the window is kept and not searched for again.
    if (!window_) window_ = SDL_GetKeyboardFocus();
    if (!window_) window_ = SDL_GetMouseFocus();
    if (!window_) window_ = SDL_GL_GetCurrentWindow();
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    windowSize_ = Vec2(static_cast<float>(w), static_cast<float>(h));
}

// Starts from zero each frame, so an unplugged controller leaves no stuck stick or button. All
// open controllers act as one pad: any of them can hold a button, and the stronger push wins an
// axis, so -0.9 and 0.4 give -0.9.
void InputSystem::ReadControllers() {
    std::fill(std::begin(deviceAxes_), std::end(deviceAxes_), 0.0f);
    std::fill(std::begin(deviceButtons_), std::end(deviceButtons_), false);
    for (auto& [id, c] : controllers_) {
        for (int a = 0; a < kGamepadAxes; ++a) {
            // SDL's range is -32768 to 32767, so full negative divides to just below -1 and needs
            // the clamp.
            const float v = std::clamp(SDL_GameControllerGetAxis(c, static_cast<SDL_GameControllerAxis>(a)) / 32767.0f,
                                       -1.0f, 1.0f);
            if (std::fabs(v) > std::fabs(deviceAxes_[a])) deviceAxes_[a] = v;
        }
        for (int b = 0; b < kGamepadButtons; ++b)
            deviceButtons_[b] |= SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) != 0;
    }
}

// Maps SDL's finger ids to small pointer ids. Only a Down may create one; for other phases an
// unknown finger gives -1.
int InputSystem::PointerIdForFinger(int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    // Finds the lowest id not in use, from 1 up because 0 is the mouse. With fingers on 1 and 2,
    // lifting the first makes the next touch 1 again. The break leaves before the loop's
    // increment, so id is still the free one.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, used] : fingers_) taken |= used == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

// SDL gives finger positions as fractions of the window, so 0.5 across a width of 1080 becomes
// 540.
void InputSystem::QueueFinger(int64_t finger, PointerPhase phase, float nx, float ny) {
    if (windowSize_.x <= 0) RefreshWindowSize();
    const int id = PointerIdForFinger(finger, phase == PointerPhase::Down);
    if (id < 0) return;  // a finger that went down before we were listening
    NoteDevice(InputDevice::Touch);
    pendingPointers_.push_back({id, phase, Vec2(nx * windowSize_.x, ny * windowSize_.y)});
    // Freed only after the event is stored, so the final Up still carries the finger's id and the
    // id can then be reused.
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) fingers_.erase(finger);
}

// Mostly fills the pending fields that BeginFrame publishes. Mouse position, window size and the
// quit flag change at once.
void InputSystem::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: quitRequested_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: pendingPause_ = 1; break;
        case SDL_APP_DIDENTERFOREGROUND: pendingPause_ = 0; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: pendingPause_ = 1; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: pendingPause_ = 0; break;
                case SDL_WINDOWEVENT_CLOSE: quitRequested_ = true; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Stored immediately, so finger events later in the same poll scale to the new
                    // size; the changed flag waits for BeginFrame to stamp it with a frame.
                    windowSize_ = Vec2(static_cast<float>(e.window.data1), static_cast<float>(e.window.data2));
                    pendingSizeChange_ = true;
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat sends further key-downs for a held key; they are neither new presses nor
            // a sign of fresh device use.
            if (e.key.repeat) break;
            QueueKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            mousePosition_ = Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Uses SDL's relative motion instead of subtracting positions, so movement still
            // counts in relative mouse mode, where the cursor stays put.
            pendingMotion_ += Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
            if (e.motion.which != SDL_TOUCH_MOUSEID) NoteDevice(InputDevice::KeyboardMouse);
            // A real mouse makes Move pointers only while the left button is down, as a finger
            // does while touching. Plain hovering shows up in mousePosition_ alone.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                pendingPointers_.push_back({0, PointerPhase::Move, mousePosition_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const int button = GameMouseButton(e.button.button);
            mousePosition_ = Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (button < 0) break;
            if (e.button.which != SDL_TOUCH_MOUSEID) NoteDevice(InputDevice::KeyboardMouse);
            // Touches also press the mouse (games poll the left button on phones), but only
            // real mice make pointer 0: fingers already made their own pointers.
            QueueMouseButton(button, down);
            if (button == 0 && e.button.which != SDL_TOUCH_MOUSEID)
                pendingPointers_.push_back({0, down ? PointerPhase::Down : PointerPhase::Up, mousePosition_});
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed signs, so a y of -1 is turned back into 1 and
            // scrolling means the same on either setting.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            pendingWheel_ += Vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip;
            NoteDevice(InputDevice::KeyboardMouse);
            break;
        }
        case SDL_FINGERDOWN: QueueFinger(e.tfinger.fingerId, PointerPhase::Down, e.tfinger.x, e.tfinger.y); break;
        case SDL_FINGERMOTION: QueueFinger(e.tfinger.fingerId, PointerPhase::Move, e.tfinger.x, e.tfinger.y); break;
        case SDL_FINGERUP: QueueFinger(e.tfinger.fingerId, PointerPhase::Up, e.tfinger.x, e.tfinger.y); break;
        case SDL_CONTROLLERDEVICEADDED: {
            if (!sdlOpen_) break;
            // For an added device, which is a device index that can shift as pads come and go. The
            // instance id read below stays fixed while the pad is connected, so it serves as the
            // key.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::Warn("Input: gamepad {} could not be opened: {}", e.cdevice.which, SDL_GetError());
                break;
            }
            const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            const bool known = std::any_of(controllers_.begin(), controllers_.end(),
                                           [&](const auto& entry) { return entry.first == id; });
            if (known) {
                SDL_GameControllerClose(c);  // opening again only added a reference
                break;
            }
            controllers_.emplace_back(id, c);
            Log::Info("Input: gamepad connected: {}", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?");
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // In a removal event, which is already the instance id, so it is compared with the
            // stored ids directly. A pad that was never opened is not found and is ignored.
            auto it = std::find_if(controllers_.begin(), controllers_.end(),
                                   [&](const auto& entry) { return entry.first == e.cdevice.which; });
            if (it == controllers_.end()) break;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            Log::Info("Input: gamepad disconnected");
            break;
        }
        default: break;
    }
}

}  // namespace eng
