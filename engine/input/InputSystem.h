// The engine side of Input.h: holds the state behaviours read through Input, turns SDL events
// into that state in step 1 of the frame, and feeds window and app events to the app loop.
// Headless engines never touch SDL; tests and bot scripts feed the same state through Input's
// test API (or HandleEvent with a hand-made SDL_Event).
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

union SDL_Event;
struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;

namespace eng {

class InputSystem final : public EngineSystem {
public:
    /// Runs before every other system's BeginFrame, so the UI sees this frame's pointers.
    static constexpr int kOrder = -1000;
    static constexpr int kMouseButtons = 5;
    static constexpr int kGamepadAxes = 6;
    static constexpr int kGamepadButtons = 21;

    /// The running engine's input system, installed on first use.
    static InputSystem& Get();
    /// Same, or nullptr when no engine exists (readers then see nothing pressed).
    static InputSystem* TryGet();

    InputSystem();
    ~InputSystem() override;

    void BeginFrame() override;

    /// True once the window was closed or the OS asked the app to end; the app loop reads it.
    bool quitRequested() const { return quitRequested_; }
    void ClearQuitRequest() { quitRequested_ = false; }
    /// True in the frame the window changed size.
    bool windowSizeChanged() const { return sizeChangedFrame_ == frame_ && frame_ >= 0; }
    /// Window size in pixels; (0, 0) until a window is known.
    Vec2 windowSize() const { return windowSize_; }
    /// Tells input which window it serves (touch positions are scaled to it). Optional: the
    /// system picks up the focused window by itself.
    void AttachWindow(SDL_Window* window);
    /// True between a pause notice and the matching resume.
    bool applicationPaused() const { return paused_; }
    /// Game controllers open right now.
    int gamepadCount() const { return static_cast<int>(controllers_.size()); }

    /// Queues one SDL event for the next BeginFrame; the poll loop calls it for every event.
    void HandleEvent(const SDL_Event& e);

    // --- State behind the Input facade. ---
    float Axis(std::string_view name, bool raw) const;
    bool Button(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;
    bool ButtonUp(std::string_view name) const;
    bool Key(std::string_view key) const;
    bool KeyDown(std::string_view key) const;
    bool KeyUp(std::string_view key) const;
    bool Mouse(int button) const;
    bool MouseDown(int button) const;
    bool MouseUp(int button) const;
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseScrollDelta() const { return wheel_; }
    const std::vector<PointerInput>& pointerEvents() const { return pointers_; }
    bool keyboardPresent() const { return keyboardPresent_; }
    InputDevice lastDevice() const { return lastDevice_; }
    /// Records a use of `device`; it becomes lastDevice at the next BeginFrame.
    void NoteDevice(InputDevice device) { pendingDevice_ = device; }

    void RegisterAxis(AxisDef def);
    void RegisterButton(ButtonDef def);
    void SetVirtualAxis(std::string_view name, float value);
    void SetVirtualButton(std::string_view name, bool pressed);
    void SetAxisOverride(std::string_view name, float value);
    void ClearOverrides() { overrides_.clear(); }
    void QueueKey(std::string_view key, bool pressed);
    void QueueMouseButton(int button, bool pressed);
    void QueueMouseMotion(Vec2 delta) { pendingMotion_ += delta; }
    void QueuePointer(const PointerInput& p);
    void SetGamepadAxis(int axis, float value);
    void SetGamepadButton(int button, bool pressed);
    void Reset();

private:
    struct KeyState {
        bool held = false;
        int64_t downFrame = -1, upFrame = -1;
    };
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    struct AxisState {
        float keyValue = 0.0f;  // smoothed toward the key target
        float keyRaw = 0.0f;
    };
    struct RawEvent {
        enum Kind { Key, MouseButton } kind;
        std::string key;
        int button = 0;
        bool pressed = false;
    };

    void ApplyEvent(const RawEvent& e);
    void PollSdl();
    void OpenSdlInput();
    void CloseSdlInput();
    void ReadControllers();
    void UpdateButtons();
    void UpdateAxes(float dt);
    float GamepadAxis(int axis, float deadZone) const;
    bool GamepadButton(int button) const;
    void NoteGamepadUse();
    bool KeyHeld(const std::string& key) const;
    bool KeyDownNow(const std::string& key) const;
    int PointerIdForFinger(int64_t finger, bool create);
    void QueueFinger(int64_t finger, PointerPhase phase, float nx, float ny);
    void RefreshWindowSize();

    int64_t frame_ = -1;
    std::vector<RawEvent> queue_;
    std::unordered_map<std::string, KeyState> keys_;
    KeyState mouse_[kMouseButtons];
    Vec2 mousePosition_{0, 0};
    Vec2 mouseDelta_{0, 0}, pendingMotion_{0, 0};
    Vec2 wheel_{0, 0}, pendingWheel_{0, 0};
    std::vector<PointerInput> pointers_, pendingPointers_;
    std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id (1, 2, ...)
    bool keyboardPresent_ = false;

    std::map<std::string, AxisDef, std::less<>> axisDefs_;
    std::map<std::string, ButtonDef, std::less<>> buttonDefs_;
    std::map<std::string, AxisState, std::less<>> axes_;
    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> virtualAxes_;
    std::map<std::string, bool, std::less<>> virtualButtons_;
    std::map<std::string, float, std::less<>> overrides_;

    float deviceAxes_[kGamepadAxes] = {};  // from open controllers, -1..1
    bool deviceButtons_[kGamepadButtons] = {};
    float fakeAxes_[kGamepadAxes] = {};  // from SetGamepadAxis
    bool fakeButtons_[kGamepadButtons] = {};
    bool padWasActive_[kGamepadAxes + kGamepadButtons] = {};  // last frame's pushed axes and held buttons
    InputDevice lastDevice_ = InputDevice::None;
    InputDevice pendingDevice_ = InputDevice::None;

    bool sdlOpen_ = false;
    bool ownsControllerSubsystem_ = false;
    SDL_Window* window_ = nullptr;
    std::vector<std::pair<int32_t, SDL_GameController*>> controllers_;  // instance id -> handle
    Vec2 windowSize_{0, 0};
    int64_t sizeChangedFrame_ = -1;
    bool pendingSizeChange_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    int pendingPause_ = -1;  // -1 nothing, 0 resume, 1 pause
};

}  // namespace eng
