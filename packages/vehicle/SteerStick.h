// An on-screen joystick for steering: drag sideways from where the finger went down; the input is
// the sideways offset over `radius`, back to 0 on release.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class RectTransform;
}

namespace vehicle {

class SteerStick final : public eng::Behaviour, public eng::IDragHandler {
public:
    float radius = 120.0f;                ///< canvas units of drag for full lock; default 120
    eng::Ref<eng::RectTransform> knob;    ///< optional knob that follows the finger sideways

    /// -1 (left) .. 1 (right).
    float input() const { return input_; }

    void OnPointerDown(const eng::PointerEvent& e) override { startX_ = e.position.x; }
    void OnBeginDrag(const eng::PointerEvent& e) override {}
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;
    bool dragsImmediately() const override { return true; }
    void OnDisable() override;

private:
    void Set(float value);
    float startX_ = 0.0f;  // where the finger went down
    float input_ = 0.0f;
};

}  // namespace vehicle
