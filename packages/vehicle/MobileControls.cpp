/*
 * Builds the touch controls on a canvas and turns them into gas, brake, handbrake and steer
 * values. Each widget tracks its own input; the getters here read it on demand, so nothing is
 * cached between frames. The input mode from VehicleSettings::Of picks both the steering source
 * that steerInput() reads and the widgets that ShowForMode() leaves active, and Update() keeps the
 * two in step when the mode changes. Enabled controls also register in a shared list, from which
 * Current() serves cars without their own.
 */
#include "packages/vehicle/MobileControls.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/SteerStick.h"
#include "packages/vehicle/SteeringWheel.h"

#include <algorithm>
#include <vector>

namespace vehicle {
namespace {

// In order of enabling: controls that are disabled and enabled again rejoin at the back, so
// Current() may then return another set.
std::vector<MobileControls*>& Enabled() {
    static std::vector<MobileControls*> list;
    return list;
}

// An empty reference or a hidden or disabled widget counts as 0, so a control that is out of sight
// cannot keep driving the car.
template <class T>
float InputOf(const eng::Ref<T>& r) {
    const T* t = r.get();
    return t && t->isActiveAndEnabled() ? t->input() : 0.0f;
}

// The button goes on the image's own object, and the caller stores its address in a Ref.
DriveButton& Pedal(eng::Transform& parent, const char* name, const char* label, DriveAction action, eng::Vec2 anchor,
                   eng::Vec2 size, eng::Vec2 position, eng::Color color) {
    eng::Image& img = eng::CreateImage(name, parent, color);
    img.sprite = eng::Sprites::RoundedRect(28);
    img.type = eng::ImageType::Sliced;
    img.GetComponent<eng::RectTransform>()->PinTo(anchor, size, position);
    eng::CreateText("Text", img.transform(), label, 40.0f);
    auto& b = img.gameObject().AddComponent<DriveButton>();
    b.action = action;
    return b;
}

}  // namespace

MobileControls* MobileControls::Current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void MobileControls::OnEnable() { Enabled().push_back(this); }
void MobileControls::OnDisable() { std::erase(Enabled(), this); }

MobileControls& MobileControls::Create(const std::string& canvasName) {
    eng::Canvas& canvas = eng::CreateCanvas(canvasName, 10);
    eng::Transform& root = canvas.transform();
    auto& c = canvas.gameObject().AddComponent<MobileControls>();
    const eng::Color pedal{0.15f, 0.75f, 0.35f, 0.8f}, stop{0.85f, 0.2f, 0.2f, 0.8f}, steer{0.9f, 0.9f, 0.95f, 0.55f};
    // Pinned in units from the lower corners, so the pedals and the steering keep their spacing
    // on a narrow screen too (placed by fractions of the width they ran into each other at 4:3).
    c.gas = &Pedal(root, "Gas", "GAS", DriveAction::Gas, {1, 0}, {190, 300}, {-138, 156}, pedal);
    // Negative x runs inward from the right corner. Gas and brake are 190 wide and 208 apart,
    // which leaves 18 units between them; check such gaps when changing a size.
    c.brake = &Pedal(root, "Brake", "BRAKE", DriveAction::Brake, {1, 0}, {190, 200}, {-346, 132}, stop);
    c.handbrake = &Pedal(root, "Handbrake", "HB", DriveAction::Handbrake, {1, 0}, {150, 110}, {-354, 359}, steer);
    c.steerLeft = &Pedal(root, "SteerLeft", "<", DriveAction::SteerLeft, {0, 0}, {200, 220}, {120, 155}, steer);
    c.steerRight = &Pedal(root, "SteerRight", ">", DriveAction::SteerRight, {0, 0}, {200, 220}, {344, 155}, steer);

    eng::Image& wheel = eng::CreateImage("SteeringWheel", root, {0.2f, 0.2f, 0.22f, 0.75f});
    wheel.sprite = eng::Sprites::Circle();
    wheel.GetComponent<eng::RectTransform>()->PinTo({0, 0}, {380, 380}, {216, 175});
    eng::Image& hub = eng::CreateImage("Hub", wheel.transform(), {0.55f, 0.55f, 0.6f, 0.9f});
    hub.sprite = eng::Sprites::Circle();
    // Hub and marker ignore the pointer, so a press on them still reaches the wheel beneath.
    hub.raycastTarget = false;
    hub.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {120, 120});
    eng::Image& dot = eng::CreateImage("Marker", wheel.transform(), {1.0f, 0.6f, 0.1f, 1.0f});
    dot.sprite = eng::Sprites::Circle();
    dot.raycastTarget = false;
    // 144 is about 0.38 of the wheel's 380 units, the radius SteeringWheel::PlaceMarker() uses, so
    // the dot does not jump on the first turn.
    dot.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {60, 60}, {0, 144});
    auto& sw = wheel.gameObject().AddComponent<SteeringWheel>();
    sw.marker = dot.GetComponent<eng::RectTransform>();
    c.steeringWheel = &sw;

    eng::Image& pad = eng::CreateImage("SteerStick", root, {0.2f, 0.2f, 0.22f, 0.5f});
    pad.sprite = eng::Sprites::RoundedRect(60);
    pad.type = eng::ImageType::Sliced;
    pad.GetComponent<eng::RectTransform>()->PinTo({0, 0}, {420, 160}, {210, 184});
    eng::Image& knob = eng::CreateImage("Knob", pad.transform(), {0.9f, 0.9f, 0.95f, 0.9f});
    knob.sprite = eng::Sprites::Circle();
    knob.raycastTarget = false;
    knob.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {130, 130});
    auto& stick = pad.gameObject().AddComponent<SteerStick>();
    stick.knob = knob.GetComponent<eng::RectTransform>();
    c.steerStick = &stick;

    // All steering widgets start out active and overlap in the left corner, so the unused ones are
    // hidden here and not left to the first Update().
    c.ShowForMode(VehicleSettings::Of(c).mobileInputMode);
    return c;
}

float MobileControls::gasInput() const { return InputOf(gas); }
float MobileControls::brakeInput() const { return InputOf(brake); }
float MobileControls::handbrakeInput() const { return InputOf(handbrake); }

float MobileControls::steerInput() const {
    const VehicleSettings& s = VehicleSettings::Of(*this);
    switch (s.mobileInputMode) {
        // Both buttons held cancel out; while they ramp, right at 1 and left at 0.4 steer 0.6.
        case MobileInputMode::Buttons: return InputOf(steerRight) - InputOf(steerLeft);
        // With a sensitivity of 2, an axis value of 0.3 steers 0.6, and anything from 0.5 up is
        // full lock.
        case MobileInputMode::Tilt: return eng::Mathf::Clamp(eng::Input::GetAxis(s.tiltAxis) * s.gyroSensitivity, -1.0f, 1.0f);
        case MobileInputMode::SteeringWheel: return InputOf(steeringWheel);
        case MobileInputMode::Joystick: return InputOf(steerStick);
    }
    return 0.0f;
}

void MobileControls::HoldGas(bool down) {
    // A code hold is kept apart from the finger count, so lifting a finger does not end it.
    if (DriveButton* g = gas.get()) g->Hold(down);
}

void MobileControls::SetSteerSlowRamp(bool on) {
    if (DriveButton* l = steerLeft.get()) l->slowRamp = on;
    if (DriveButton* r = steerRight.get()) r->slowRamp = on;
}

void MobileControls::Update() {
    const MobileInputMode mode = VehicleSettings::Of(*this).mobileInputMode;
    // shownMode_ starts as Buttons, so without shownOnce_ controls not made by Create() would
    // never get their first pass in that mode.
    if (!shownOnce_ || mode != shownMode_) ShowForMode(mode);
}

// Tilt matches none of the four lines below, so it hides every steering widget. The pedals are
// left alone in all modes.
void MobileControls::ShowForMode(MobileInputMode mode) {
    shownOnce_ = true;
    shownMode_ = mode;
    auto show = [](auto& ref, bool on) {
        if (auto* t = ref.get()) t->gameObject().SetActive(on);
    };
    show(steerLeft, mode == MobileInputMode::Buttons);
    show(steerRight, mode == MobileInputMode::Buttons);
    show(steeringWheel, mode == MobileInputMode::SteeringWheel);
    show(steerStick, mode == MobileInputMode::Joystick);
}

}  // namespace vehicle
