// The static Input facade: each call goes to the running engine's InputSystem. Without an
// engine, readers see nothing pressed and writers are a programmer error.
#include "engine/input/Input.h"

#include "engine/core/Check.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {
InputSystem& Writer() {
    // Writers go through this check, so a missing engine is reported in terms of input before
    // InputSystem::Get() is reached. Readers use TryGet() and fall back to neutral values instead.
    ENG_CHECK(Engine::TryGet(), "Input: create an eng::Engine before feeding or configuring input");
    return InputSystem::Get();
}
// pointerEvents() returns a reference, so its fallback needs an object that outlives the call.
const std::vector<PointerInput> kNoPointers;
}  // namespace

float Input::GetAxis(std::string_view name) {
    InputSystem* s = InputSystem::TryGet();
    // The flag asks for the raw value; it is the only difference between this call and the one in
    // GetAxisRaw.
    return s ? s->Axis(name, false) : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
    InputSystem* s = InputSystem::TryGet();
    return s ? s->Axis(name, true) : 0.0f;
}
bool Input::GetButton(std::string_view name) {
    InputSystem* s = InputSystem::TryGet();
    // The null test comes first and short-circuits, so without a system the answer is false. The
    // other yes-or-no readers follow the same pattern.
    return s && s->Button(name);
}
bool Input::GetButtonDown(std::string_view name) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->ButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->ButtonUp(name);
}
bool Input::GetKey(std::string_view key) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->Key(key);
}
bool Input::GetKeyDown(std::string_view key) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->KeyDown(key);
}
bool Input::GetKeyUp(std::string_view key) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->KeyUp(key);
}
bool Input::GetMouseButton(int button) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->Mouse(button);
}
bool Input::GetMouseButtonDown(int button) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->MouseDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    InputSystem* s = InputSystem::TryGet();
    return s && s->MouseUp(button);
}
Vec2 Input::mousePosition() {
    InputSystem* s = InputSystem::TryGet();
    // Without a system this reads as the window's corner, which a caller cannot tell from a real
    // pointer at (0, 0).
    return s ? s->mousePosition() : Vec2(0, 0);
}
Vec2 Input::mouseScrollDelta() {
    InputSystem* s = InputSystem::TryGet();
    return s ? s->mouseScrollDelta() : Vec2(0, 0);
}
const std::vector<PointerInput>& Input::pointerEvents() {
    InputSystem* s = InputSystem::TryGet();
    return s ? s->pointerEvents() : kNoPointers;
}
bool Input::keyboardPresent() {
    InputSystem* s = InputSystem::TryGet();
    return s && s->keyboardPresent();
}

InputDevice Input::lastDevice() {
    InputSystem* s = InputSystem::TryGet();
    // None is also the answer before the first input action, so callers need only one case for
    // both.
    return s ? s->lastDevice() : InputDevice::None;
}

// The definition arrives by value and is moved on, so its strings are not copied at this step.
void Input::RegisterAxis(AxisDef def) { Writer().RegisterAxis(std::move(def)); }
void Input::RegisterButton(ButtonDef def) { Writer().RegisterButton(std::move(def)); }
void Input::SetVirtualAxis(std::string_view name, float value) { Writer().SetVirtualAxis(name, value); }
void Input::SetVirtualButton(std::string_view name, bool pressed) { Writer().SetVirtualButton(name, pressed); }
void Input::SetAxisOverride(std::string_view name, float value) { Writer().SetAxisOverride(name, value); }
void Input::ClearOverrides() { Writer().ClearOverrides(); }
// Press and release share one queue and differ only in the flag. A simulated tap needs both calls,
// because the key stays down until it is released.
void Input::PressKey(std::string_view key) { Writer().QueueKey(key, true); }
void Input::ReleaseKey(std::string_view key) { Writer().QueueKey(key, false); }
void Input::InjectPointer(const PointerInput& p) { Writer().QueuePointer(p); }
void Input::PressMouseButton(int button) {
    Writer().QueueMouseButton(button, true);
    // Reports the device explicitly, in addition to queueing the press. The matching release makes
    // no such call here.
    Writer().NoteDevice(InputDevice::KeyboardMouse);
}
void Input::ReleaseMouseButton(int button) { Writer().QueueMouseButton(button, false); }
void Input::InjectMouseMotion(Vec2 delta) {
    Writer().QueueMouseMotion(delta);
    // Motion counts as use of the mouse as well, so it is noted in the same way as a press.
    Writer().NoteDevice(InputDevice::KeyboardMouse);
}
// The value is passed on as given; nothing at this level clamps it to [-1, 1].
void Input::SetGamepadAxis(int axis, float value) { Writer().SetGamepadAxis(axis, value); }
void Input::SetGamepadButton(int button, bool pressed) { Writer().SetGamepadButton(button, pressed); }

void Input::Reset() {
    // Tests for the engine itself instead of going through Writer(), so a call without an engine
    // does nothing.
    if (Engine::TryGet()) InputSystem::Get().Reset();
}

}  // namespace eng
