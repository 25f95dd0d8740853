// An on-screen steering wheel: drag round its centre to turn it, up to the shared maximum angle
// each way; let go and it springs back. Its input is the turn as a share of that maximum.
// UI widgets do not rotate, so a marker child (`marker`) travels round the rim to show the turn.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class RectTransform;
}

namespace vehicle {

class SteeringWheel final : public eng::Behaviour, public eng::IDragHandler {
public:
    eng::Ref<eng::RectTransform> marker;  ///< optional dot moved round the rim with the turn

    /// Degrees turned, positive clockwise (to the right).
    float angle() const { return angle_; }
    /// -1 (full left) .. 1 (full right).
    float input() const;
    bool isDragging() const { return dragging_; }

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override { pressed_ = false; }
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override { dragging_ = false; }
    bool dragsImmediately() const override { return true; }
    void OnDisable() override;
    void Update() override;

private:
    float PointerAngle(const eng::PointerEvent& e) const;
    void PlaceMarker();

    float angle_ = 0.0f;
    float lastPointerAngle_ = 0.0f;
    bool dragging_ = false;
    bool pressed_ = false;  // the turn counts from where the finger went down
};

}  // namespace vehicle
