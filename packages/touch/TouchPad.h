// A swipe area for looking around: finger movement becomes "Mouse X" / "Mouse Y" for the frame
// in which it happened, like mouse motion, and 0 in frames without movement.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

#include <string>

namespace touch {

class TouchPad final : public eng::Behaviour, public eng::IDragHandler {
public:
    std::string horizontalAxis = "Mouse X";  ///< default "Mouse X"
    std::string verticalAxis = "Mouse Y";    ///< default "Mouse Y"
    float sensitivity = 0.1f;                ///< axis units per pixel moved; default 0.1 (the mouse's)

    void OnPointerDown(const eng::PointerEvent& e) override { last_ = e.position; }
    void OnDrag(const eng::PointerEvent& e) override;
    bool dragsImmediately() const override { return true; }
    /// Clears the frame's movement after everyone has read it.
    void LateUpdate() override;
    void OnDisable() override;

private:
    eng::Vec2 last_{0, 0};
    eng::Vec2 frameDelta_{0, 0};
};

}  // namespace touch
