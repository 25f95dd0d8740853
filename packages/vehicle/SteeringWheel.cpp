/*
 * Turns a circular drag into a steering angle by adding up the pointer's small angle changes about
 * the wheel's centre. Press and drag events feed angle_, Update() winds it back to 0 once the drag
 * ends, and input() scales it by the shared maximum.
 */
#include "packages/vehicle/SteeringWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "packages/vehicle/VehicleSettings.h"

#include <cmath>

namespace vehicle {

float SteeringWheel::input() const {
    const float maxAngle = VehicleSettings::Of(*this).steeringWheelMaxAngle;
    // With a maximum of 200, a turn of 50 degrees gives 0.25; a maximum of 0 gives no steering.
    return maxAngle > 0.0f ? eng::Mathf::Clamp(angle_ / maxAngle, -1.0f, 1.0f) : 0.0f;
}

float SteeringWheel::PointerAngle(const eng::PointerEvent& e) const {
    const eng::Vec2 centre = GetComponent<eng::RectTransform>() ? GetComponent<eng::RectTransform>()->GetScreenRect().center()
                                                               : eng::Vec2(0, 0);
    const eng::Vec2 d = e.position - centre;
    // Screen y points down, so atan2 grows clockwise: a drag to the right turns right.
    return std::atan2(d.y, d.x) * eng::Mathf::Rad2Deg;
}

void SteeringWheel::OnPointerDown(const eng::PointerEvent& e) {
    pressed_ = true;
    lastPointerAngle_ = PointerAngle(e);
}

void SteeringWheel::OnBeginDrag(const eng::PointerEvent& e) {
    dragging_ = true;
    // After a press the starting angle is already stored; reading it again would lose the movement
    // made before the drag began.
    if (!pressed_) lastPointerAngle_ = PointerAngle(e);
}

void SteeringWheel::OnDrag(const eng::PointerEvent& e) {
    if (!dragging_) OnBeginDrag(e);
    const float now = PointerAngle(e);
    const float maxAngle = VehicleSettings::Of(*this).steeringWheelMaxAngle;
    // DeltaAngle takes the short way round, so going from 179 to -179 adds 2 degrees, not -358.
    // Turn beyond the limit is dropped, so dragging back responds at once.
    angle_ = eng::Mathf::Clamp(angle_ + eng::Mathf::DeltaAngle(lastPointerAngle_, now), -maxAngle, maxAngle);
    lastPointerAngle_ = now;
    PlaceMarker();
}

void SteeringWheel::OnDisable() {
    dragging_ = false;
    pressed_ = false;
    angle_ = 0.0f;
    PlaceMarker();
}

void SteeringWheel::Update() {
    if (dragging_ || angle_ == 0.0f) return;
    angle_ = eng::Mathf::MoveTowards(angle_, 0.0f, VehicleSettings::Of(*this).steeringWheelReturnSpeed * eng::Time::deltaTime);
    PlaceMarker();
}

void SteeringWheel::PlaceMarker() {
    eng::RectTransform* m = marker.get();
    const eng::RectTransform* self = GetComponent<eng::RectTransform>();
    if (!m || !self) return;
    const float r = 0.38f * std::min(self->sizeDelta.x, self->sizeDelta.y);
    const float a = angle_ * eng::Mathf::Deg2Rad;  // 0 at the top, clockwise; canvas y is up
    m->anchoredPosition = {r * std::sin(a), r * std::cos(a)};
}

}  // namespace vehicle
