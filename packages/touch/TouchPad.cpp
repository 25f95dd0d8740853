/*
 * Sums finger movement within a frame into two virtual axes, which LateUpdate then sets back to
 * zero.
 */
#include "packages/touch/TouchPad.h"

#include "engine/input/Input.h"

namespace touch {

void TouchPad::OnDrag(const eng::PointerEvent& e) {
    // Adds up, so several drags in one frame count in full rather than just the last one.
    frameDelta_ += e.position - last_;
    last_ = e.position;
    eng::Input::SetVirtualAxis(horizontalAxis, frameDelta_.x * sensitivity);
    eng::Input::SetVirtualAxis(verticalAxis, -frameDelta_.y * sensitivity);
}

void TouchPad::LateUpdate() {
    if (frameDelta_ == eng::Vec2{0, 0}) return;
    frameDelta_ = {0, 0};
    eng::Input::SetVirtualAxis(horizontalAxis, 0.0f);
    eng::Input::SetVirtualAxis(verticalAxis, 0.0f);
}

void TouchPad::OnDisable() {
    frameDelta_ = {1, 1};  // forces the clear below
    LateUpdate();
}

}  // namespace touch
