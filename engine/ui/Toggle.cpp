/*
 * Keeps an on/off flag and enables the optional graphic to match; clicks and setters meet in Set,
 * which updates the graphic before listeners run.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace eng {

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) BeginPress();
}

// Runs even when not interactable, so a press begun earlier still ends.
void Toggle::OnPointerUp(const PointerEvent&) { EndPress(); }

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace eng
