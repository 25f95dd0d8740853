/*
 * Converts a finger position in screen pixels into a stick vector of length 0 to 1, publishes it
 * as two virtual axes and moves the knob to match.
 */
#include "packages/touch/TouchJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace touch {

void TouchJoystick::Follow(eng::Vec2 screenPos) {
    const auto* rt = gameObject().GetComponent<eng::RectTransform>();
    if (!rt) return;
    const eng::UiLayout layout = rt->ComputeLayout();
    const eng::ScreenRect r = layout.ToScreen();
    const eng::Vec2 centre = (r.min + r.max) * 0.5f;
    // Falls back to 1 so that the division below never uses a zero scale.
    const float pixelsPerUnit = layout.pixelsPerUnit() > 0 ? layout.pixelsPerUnit() : 1.0f;
    // Screen y grows downward; the stick's up is positive.
    eng::Vec2 offset = (screenPos - centre) / (radius * pixelsPerUnit);
    offset.y = -offset.y;
    const float len = glm::length(offset);
    if (len > 1.0f) offset /= len;
    // The dead zone cuts off without rescaling, so with 0.08 the output steps from 0 straight to
    // 0.08.
    value_ = len < deadZone ? eng::Vec2{0, 0} : offset;
    eng::Input::SetVirtualAxis(horizontalAxis, value_.x);
    eng::Input::SetVirtualAxis(verticalAxis, value_.y);
    if (eng::RectTransform* k = knob.get()) k->anchoredPosition = value_ * radius;
}

void TouchJoystick::Release() {
    value_ = {0, 0};
    eng::Input::SetVirtualAxis(horizontalAxis, 0.0f);
    eng::Input::SetVirtualAxis(verticalAxis, 0.0f);
    if (eng::RectTransform* k = knob.get()) k->anchoredPosition = {0, 0};
}

}  // namespace touch
