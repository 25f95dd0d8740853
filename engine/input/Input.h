// Named axes and buttons, keys, mouse and touches, as behaviours poll them every frame.
// Keyboard, mouse, gamepad and on-screen controls all feed the same names. The InputSystem
// (installed by the app) reads SDL events in step 1 of the frame; tests feed values directly.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class PointerPhase { Down, Move, Up, Cancel };

/// The kind of device the player used last: what on-screen prompts should name.
enum class InputDevice { None, KeyboardMouse, Touch, Gamepad };

/// One mouse or finger event of this frame, in window pixels with y pointing down.
struct PointerInput {
    int id = 0;  ///< 0 for the mouse, finger ids otherwise
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0, 0};
};

/// A named axis: keys, mouse motion and gamepad axes summed, clamped to [-1, 1] for keys.
struct AxisDef {
    std::string name;
    std::string positiveKey, negativeKey;        ///< key names ("d", "right", "space")
    std::string altPositiveKey, altNegativeKey;
    int gamepadAxis = -1;                        ///< SDL_GameControllerAxis, -1 none
    float gamepadScale = 1.0f;
    int mouseAxis = -1;                          ///< 0: mouse x motion, 1: mouse y motion (up positive), 2: wheel
    float sensitivity = 0.1f;                    ///< per pixel, for mouse axes
    float keyRate = 3.0f;                        ///< units per second a key axis moves toward its target
    float deadZone = 0.19f;                      ///< gamepad values nearer 0 than this read as 0
};

/// A named button: any of its keys, a mouse button or a gamepad button.
struct ButtonDef {
    std::string name;
    std::vector<std::string> keys;
    int mouseButton = -1;                        ///< 0 left, 1 right, 2 middle
    int gamepadButton = -1;                      ///< SDL_GameControllerButton
};

class Input {
public:
    /// Value of a named axis this frame; exactly 0 when nothing feeds it.
    static float GetAxis(std::string_view name);
    /// Same sources, but keys give exactly -1, 0 or 1 with no smoothing.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// Keys by SDL name, lower case ("m", "u", "0", "space", "left shift").
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Mouse position in window pixels, y down.
    static Vec2 mousePosition();
    /// Wheel movement of this frame (y positive away from the user).
    static Vec2 mouseScrollDelta();
    /// Pointer events of this frame, in order (the UI consumes these).
    static const std::vector<PointerInput>& pointerEvents();
    /// True once a key has been pressed in this run (desktop play).
    static bool keyboardPresent();
    /// The device of the latest key, mouse, finger or gamepad action; None until the first one.
    static InputDevice lastDevice();

    /// Registers or replaces an axis or button definition.
    static void RegisterAxis(AxisDef def);
    static void RegisterButton(ButtonDef def);

    /// On-screen controls set these; they add to the device values until cleared.
    static void SetVirtualAxis(std::string_view name, float value);
    static void SetVirtualButton(std::string_view name, bool pressed);

    // Test and script API: values stay until changed; Down/Up edges appear on the next frame.
    static void SetAxisOverride(std::string_view name, float value);
    static void ClearOverrides();
    static void PressKey(std::string_view key);
    static void ReleaseKey(std::string_view key);
    /// Id 0 also moves the mouse and presses or releases its left button.
    static void InjectPointer(const PointerInput& p);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    /// Mouse motion in pixels (y down) added to the next frame, as a real mouse would.
    static void InjectMouseMotion(Vec2 delta);
    /// Stands in for a gamepad: `axis` is an SDL_GameControllerAxis, `value` in [-1, 1].
    static void SetGamepadAxis(int axis, float value);
    static void SetGamepadButton(int button, bool pressed);

    /// Back to the default axes and buttons, nothing pressed.
    static void Reset();
};

}  // namespace eng
