/*
 * Turns a sideways drag into a steering value measured from the press point; ending the drag or
 * disabling recentres input and knob through Set.
 */
#include "packages/vehicle/SteerStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vehicle {

void SteerStick::OnDrag(const eng::PointerEvent& e) {
    const eng::RectTransform* self = GetComponent<eng::RectTransform>();
    const float pixelsPerUnit = self ? self->ComputeLayout().pixelsPerUnit() : 1.0f;
    // With radius 120 at 2 pixels per unit, a 120-pixel drag gives 0.5.
    Set((e.position.x - startX_) / std::max(1.0f, radius * pixelsPerUnit));
}

void SteerStick::OnEndDrag(const eng::PointerEvent& e) { Set(0.0f); }
void SteerStick::OnDisable() { Set(0.0f); }

void SteerStick::Set(float value) {
    input_ = eng::Mathf::Clamp(value, -1.0f, 1.0f);
    if (eng::RectTransform* k = knob.get()) k->anchoredPosition = {input_ * radius, 0.0f};
}

}  // namespace vehicle
