// Input state and its frame: queued presses become this frame's held keys and one-frame edges,
// key axes ease toward their targets, buttons combine their sources. SDL reading lives in
// InputSystemSdl.cpp.
#include "engine/input/InputSystem.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace eng {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
// Guards every index into mouse_, and lets a binding use -1 to mean that no mouse button is bound.
bool ValidMouse(int b) { return b >= 0 && b < InputSystem::kMouseButtons; }
}  // namespace

// Looks the system up in the running engine on each call rather than caching a pointer, so a new
// engine gets its own input system.
InputSystem& InputSystem::Get() {
    Engine& engine = Engine::Get();
    if (InputSystem* s = engine.GetSystem<InputSystem>()) return *s;
    return engine.AddSystem(std::make_unique<InputSystem>(), kOrder);
}

// Asks for the engine first, because Get goes through Engine::Get and would also install the
// system.
InputSystem* InputSystem::TryGet() {
    Engine* engine = Engine::TryGet();
    return engine ? &Get() : nullptr;
}

InputSystem::InputSystem() { Reset(); }

InputSystem::~InputSystem() { CloseSdlInput(); }

// Drops queued input, held state, registrations and overrides, then registers the defaults again.
// Mouse position, window, open controllers and the quit and pause state stay as they were. A key
// still physically down reads as up afterwards until it is pressed anew, since auto-repeat events
// are ignored.
void InputSystem::Reset() {
    queue_.clear();
    keys_.clear();
    for (KeyState& m : mouse_) m = {};
    mouseDelta_ = pendingMotion_ = wheel_ = pendingWheel_ = Vec2(0, 0);
    pointers_.clear();
    pendingPointers_.clear();
    fingers_.clear();
    axisDefs_.clear();
    buttonDefs_.clear();
    axes_.clear();
    buttons_.clear();
    virtualAxes_.clear();
    virtualButtons_.clear();
    overrides_.clear();
    std::fill(std::begin(fakeAxes_), std::end(fakeAxes_), 0.0f);
    std::fill(std::begin(fakeButtons_), std::end(fakeButtons_), false);
    std::fill(std::begin(padWasActive_), std::end(padWasActive_), false);
    lastDevice_ = pendingDevice_ = InputDevice::None;
    for (AxisDef& a : DefaultAxes()) RegisterAxis(std::move(a));
    for (ButtonDef& b : DefaultButtons()) RegisterButton(std::move(b));
}

// Turns everything gathered since the last frame into the state that readers see. The order
// matters: events are polled, then applied, then controllers are read, and only then are buttons
// and axes worked out from those results.
void InputSystem::BeginFrame() {
    // Set before any event is applied, because presses are stamped with frame_ and the one-frame
    // edges compare against it.
    frame_ = Time::frameCount;
    PollSdl();

    for (const RawEvent& e : queue_) ApplyEvent(e);
    queue_.clear();
    // Motion and wheel are handed over whole and their accumulators zeroed, so several small
    // movements between frames add up and are reported once.
    mouseDelta_ = pendingMotion_;
    pendingMotion_ = Vec2(0, 0);
    wheel_ = pendingWheel_;
    pendingWheel_ = Vec2(0, 0);
    // Swapping before clearing publishes the new pointers and keeps the old buffer's storage for
    // the next frame.
    pointers_.swap(pendingPointers_);
    pendingPointers_.clear();
    if (pendingSizeChange_) {
        sizeChangedFrame_ = frame_;
        pendingSizeChange_ = false;
    }

    ReadControllers();
    if (pendingDevice_ != InputDevice::None) lastDevice_ = pendingDevice_;
    pendingDevice_ = InputDevice::None;
    // Needs the controller values just read, and comes after the pending device is taken, so a
    // fresh gamepad press wins over a key or mouse use in the same frame.
    NoteGamepadUse();
    UpdateButtons();
    UpdateAxes(Time::unscaledDeltaTime);

    // Only the latest notice survives to this point. Losing and regaining focus between two frames
    // leaves paused_ unchanged and sends nothing. It runs last, so listeners find this frame's
    // input complete.
    if (pendingPause_ >= 0) {
        const bool pause = pendingPause_ == 1;
        pendingPause_ = -1;
        if (pause != paused_) {
            paused_ = pause;
            Log::Info("Input: application {}", pause ? "paused" : "resumed");
            Engine::Get().NotifyApplicationPause(pause);
        }
    }
}

// Acts on changes only: a second press of a held key, or a release of one already up, leaves the
// stamps alone. A press and release in one batch stamp downFrame and upFrame with the same frame
// and end with held false.
void InputSystem::ApplyEvent(const RawEvent& e) {
    KeyState* k = nullptr;
    if (e.kind == RawEvent::Key) {
        k = &keys_[e.key];
        if (e.pressed) keyboardPresent_ = true;
    } else if (ValidMouse(e.button)) {
        k = &mouse_[e.button];
    }
    if (!k) return;
    if (e.pressed && !k->held) {
        k->held = true;
        k->downFrame = frame_;
    } else if (!e.pressed && k->held) {
        k->held = false;
        k->upFrame = frame_;
    }
}

bool InputSystem::KeyHeld(const std::string& key) const {
    if (key.empty()) return false;
    auto it = keys_.find(key);
    return it != keys_.end() && it->second.held;
}

// Compares the stamp and not held, so a key tapped and released within one frame still counts as
// pressed.
bool InputSystem::KeyDownNow(const std::string& key) const {
    if (key.empty()) return false;
    auto it = keys_.find(key);
    return it != keys_.end() && it->second.downFrame == frame_;
}

void InputSystem::NoteGamepadUse() {
    // A stick pushed well past its rest or a button going down counts; a stick that drifts or
    // is held from before does not take the prompts back from the keyboard.
    constexpr float kPushed = 0.5f;
    bool used = false;
    // One index covers both kinds: 0 to 5 are axes and 6 to 26 are buttons 0 to 20. Index 6
    // therefore reads GamepadButton(0). padWasActive_ uses the same layout.
    for (int i = 0; i < kGamepadAxes + kGamepadButtons; ++i) {
        const bool active = i < kGamepadAxes ? std::fabs(GamepadAxis(i, 0.0f)) > kPushed : GamepadButton(i - kGamepadAxes);
        used |= active && !padWasActive_[i];
        padWasActive_[i] = active;
    }
    if (used) lastDevice_ = InputDevice::Gamepad;
}

// Adds the device and test values before clamping, so 0.8 and 0.5 give 1. The dead zone cuts off
// without rescaling: with a zone of 0.2, 0.19 becomes 0 while 0.25 stays 0.25. An axis out of
// range reads 0, which lets a binding have no stick.
float InputSystem::GamepadAxis(int axis, float deadZone) const {
    if (axis < 0 || axis >= kGamepadAxes) return 0.0f;
    const float v = std::clamp(deviceAxes_[axis] + fakeAxes_[axis], -1.0f, 1.0f);
    return std::fabs(v) < deadZone ? 0.0f : v;
}

bool InputSystem::GamepadButton(int button) const {
    return button >= 0 && button < kGamepadButtons && (deviceButtons_[button] || fakeButtons_[button]);
}

// Merges keys, mouse, gamepad and on-screen controls into one held flag per name, then derives the
// edges from that merged flag. Pressing A while space already holds Jump therefore gives no second
// Down.
void InputSystem::UpdateButtons() {
    // Every registered button, plus names only the on-screen controls feed.
    for (auto& [name, v] : virtualButtons_)
        if (!buttonDefs_.count(name)) buttons_[name];
    for (auto& [name, state] : buttons_) {
        bool held = false, tapped = false;
        if (auto def = buttonDefs_.find(name); def != buttonDefs_.end()) {
            for (const std::string& key : def->second.keys) {
                held |= KeyHeld(key);
                tapped |= KeyDownNow(key);
            }
            if (ValidMouse(def->second.mouseButton)) {
                const KeyState& m = mouse_[def->second.mouseButton];
                held |= m.held;
                tapped |= m.downFrame == frame_;
            }
            // Gamepad and on-screen buttons feed held only. They are sampled once here, so a tap
            // that begins and ends between two frames leaves no trace.
            held |= GamepadButton(def->second.gamepadButton);
        }
        if (auto vb = virtualButtons_.find(name); vb != virtualButtons_.end()) held |= vb->second;
        const bool was = state.held;
        state.held = held;
        // A press and release inside one frame still gives its Down and its Up.
        state.down = !was && (held || tapped);
        // The second case is the tap: was false, held false and tapped true set down and up
        // together. A release and new press inside one frame has was and held both true, so
        // neither edge fires.
        state.up = (was && !held) || (!was && tapped && !held);
    }
}

// Eases only the keyboard part of each axis. Sticks, mouse and on-screen values are added later,
// in Axis, without smoothing.
void InputSystem::UpdateAxes(float dt) {
    for (auto& [name, def] : axisDefs_) {
        AxisState& s = axes_[name];
        const float pos = (KeyHeld(def.positiveKey) || KeyHeld(def.altPositiveKey)) ? 1.0f : 0.0f;
        const float neg = (KeyHeld(def.negativeKey) || KeyHeld(def.altNegativeKey)) ? 1.0f : 0.0f;
        // Opposite keys held together cancel to 0, and the eased value then returns to rest.
        const float target = pos - neg;
        s.keyRaw = target;
        // Reversing snaps through zero, so a quick left-right turn does not coast the wrong way.
        if (target != 0.0f && s.keyValue * target < 0.0f) s.keyValue = 0.0f;
        // With a keyRate of 3 and a dt of 0.1 the value moves 0.3 a frame. Reversing from 0.8 is
        // first zeroed above and then reaches -0.3 in the same frame.
        s.keyValue = Mathf::MoveTowards(s.keyValue, target, def.keyRate * dt);
    }
}

// An override replaces every source and is returned as given, without a clamp. Otherwise the
// sources are summed at the time of the call; raw changes only the keyboard part. A name with
// neither a definition nor a virtual value gives 0.
float InputSystem::Axis(std::string_view name, bool raw) const {
    if (auto o = overrides_.find(name); o != overrides_.end()) return o->second;
    float value = 0.0f;
    bool clampToUnit = true;
    if (auto d = axisDefs_.find(name); d != axisDefs_.end()) {
        const AxisDef& def = d->second;
        if (auto s = axes_.find(name); s != axes_.end()) value += raw ? s->second.keyRaw : s->second.keyValue;
        value += GamepadAxis(def.gamepadAxis, def.deadZone) * def.gamepadScale;
        switch (def.mouseAxis) {
            case 0: value += mouseDelta_.x * def.sensitivity; break;
            case 1: value -= mouseDelta_.y * def.sensitivity; break;  // pixels grow down, the axis up
            case 2: value += wheel_.y * def.sensitivity; break;
            default: break;
        }
        // Mouse axes carry distances that may well exceed 1 in a frame, so clamping would lose
        // fast movement. Other axes stay within -1 to 1, even with a key and a stick pushed
        // together.
        clampToUnit = def.mouseAxis < 0;
    }
    if (auto v = virtualAxes_.find(name); v != virtualAxes_.end()) value += v->second;
    return clampToUnit ? std::clamp(value, -1.0f, 1.0f) : value;
}

// Reads the result UpdateButtons stored, so the answer stays the same for the whole frame even
// when a virtual button changes midway.
bool InputSystem::Button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}
bool InputSystem::ButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}
bool InputSystem::ButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

// Lookups are lower-cased because QueueKey stores names that way, so "Space" and "space" find the
// same entry.
bool InputSystem::Key(std::string_view key) const { return KeyHeld(Lower(key)); }
bool InputSystem::KeyDown(std::string_view key) const { return KeyDownNow(Lower(key)); }
bool InputSystem::KeyUp(std::string_view key) const {
    auto it = keys_.find(Lower(key));
    return it != keys_.end() && it->second.upFrame == frame_;
}

bool InputSystem::Mouse(int button) const { return ValidMouse(button) && mouse_[button].held; }
bool InputSystem::MouseDown(int button) const { return ValidMouse(button) && mouse_[button].downFrame == frame_; }
bool InputSystem::MouseUp(int button) const { return ValidMouse(button) && mouse_[button].upFrame == frame_; }

// Registering a name again replaces its definition and restarts its eased value at 0. Key names
// are lower-cased once here, so the per-frame lookups can use them directly.
void InputSystem::RegisterAxis(AxisDef def) {
    ENG_CHECK(!def.name.empty(), "RegisterAxis: give the axis a name");
    def.positiveKey = Lower(def.positiveKey);
    def.negativeKey = Lower(def.negativeKey);
    def.altPositiveKey = Lower(def.altPositiveKey);
    def.altNegativeKey = Lower(def.altNegativeKey);
    axes_[def.name] = {};
    std::string name = def.name;
    axisDefs_[name] = std::move(def);
}

void InputSystem::RegisterButton(ButtonDef def) {
    ENG_CHECK(!def.name.empty(), "RegisterButton: give the button a name");
    for (std::string& k : def.keys) k = Lower(k);
    // Creates the state if it is missing but keeps an existing one, so rebinding a held button
    // does not by itself produce a new Down.
    buttons_[def.name];
    std::string name = def.name;
    buttonDefs_[name] = std::move(def);
}

// The value holds until it is set again or Reset clears it, so a control must send 0 when
// released. NaN is turned away because it would pass through the clamp in Axis and reach the game.
void InputSystem::SetVirtualAxis(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        Log::Warn("Input: virtual axis '{}' given a non-finite value; kept at 0", name);
        value = 0.0f;
    }
    auto it = virtualAxes_.find(name);
    if (it == virtualAxes_.end()) virtualAxes_.emplace(std::string(name), value);
    else it->second = value;
}

void InputSystem::SetVirtualButton(std::string_view name, bool pressed) {
    auto it = virtualButtons_.find(name);
    if (it == virtualButtons_.end()) virtualButtons_.emplace(std::string(name), pressed);
    else it->second = pressed;
}

// Stays in force until ClearOverrides or Reset. Setting 0 pins the axis at 0 and does not remove
// the override.
void InputSystem::SetAxisOverride(std::string_view name, float value) {
    auto it = overrides_.find(name);
    if (it == overrides_.end()) overrides_.emplace(std::string(name), value);
    else it->second = value;
}

// Takes effect in the next BeginFrame. Only a press marks the keyboard as the device in use; a
// release does not.
void InputSystem::QueueKey(std::string_view key, bool pressed) {
    if (key.empty()) return;
    if (pressed) NoteDevice(InputDevice::KeyboardMouse);
    queue_.push_back({RawEvent::Key, Lower(key), 0, pressed});
}

void InputSystem::QueueMouseButton(int button, bool pressed) {
    if (!ValidMouse(button)) {
        Log::Warn("Input: mouse button {} does not exist (0 left, 1 right, 2 middle, 3-4 extra)", button);
        return;
    }
    queue_.push_back({RawEvent::MouseButton, {}, button, pressed});
}

// Pointer 0 is the mouse and also drives motion, position and the left button. Any other id counts
// as touch and leaves the mouse alone.
void InputSystem::QueuePointer(const PointerInput& p) {
    pendingPointers_.push_back(p);
    NoteDevice(p.id == 0 ? InputDevice::KeyboardMouse : InputDevice::Touch);
    if (p.id != 0) return;
    // The difference must be taken before mousePosition_ is overwritten. Going from (10, 10) to
    // (15, 12) adds (5, 2).
    pendingMotion_ += p.position - mousePosition_;
    mousePosition_ = p.position;
    if (p.phase == PointerPhase::Down) QueueMouseButton(0, true);
    if (p.phase == PointerPhase::Up || p.phase == PointerPhase::Cancel) QueueMouseButton(0, false);
}

// The value persists until changed. Axis reads it live, so it shows at once, whereas
// SetGamepadButton reaches Button only after the next UpdateButtons.
void InputSystem::SetGamepadAxis(int axis, float value) {
    if (axis < 0 || axis >= kGamepadAxes) {
        Log::Warn("Input: gamepad axis {} does not exist (SDL_GameControllerAxis 0..5)", axis);
        return;
    }
    fakeAxes_[axis] = std::clamp(value, -1.0f, 1.0f);
}

void InputSystem::SetGamepadButton(int button, bool pressed) {
    if (button < 0 || button >= kGamepadButtons) {
        Log::Warn("Input: gamepad button {} does not exist (SDL_GameControllerButton 0..20)", button);
        return;
    }
    fakeButtons_[button] = pressed;
}

}  // namespace eng
