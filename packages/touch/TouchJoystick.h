// An on-screen stick: press anywhere on its area, drag, and two named axes follow the finger's
// offset from the area's centre, clamped to the stick's radius. Released, both read exactly 0.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace touch {

class TouchJoystick final : public eng::Behaviour, public eng::IDragHandler {
public:
    std::string horizontalAxis = "Horizontal";  ///< axis fed by sideways offset; default "Horizontal"
    std::string verticalAxis = "Vertical";      ///< axis fed by upward offset; default "Vertical"
    float radius = 120.0f;                      ///< canvas units of offset for a full 1; default 120
    float deadZone = 0.08f;                     ///< share of the radius that reads as 0; default 0.08
    eng::Ref<eng::RectTransform> knob;          ///< optional handle moved under the finger

    eng::Vec2 value() const { return value_; }

    void OnPointerDown(const eng::PointerEvent& e) override { Follow(e.position); }
    void OnPointerUp(const eng::PointerEvent& e) override { Release(); }
    void OnDrag(const eng::PointerEvent& e) override { Follow(e.position); }
    void OnEndDrag(const eng::PointerEvent& e) override { Release(); }
    bool dragsImmediately() const override { return true; }
    void OnDisable() override { Release(); }

private:
    void Follow(eng::Vec2 screenPos);
    void Release();
    eng::Vec2 value_{0, 0};
};

}  // namespace touch
