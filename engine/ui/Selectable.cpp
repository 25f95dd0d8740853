/*
 * Counts the pointers holding a widget and shows the result as a tint. BeginPress and EndPress
 * share pressCount_: two pointers going down return true then false, and lifting them returns
 * false then true. ApplyTint reads the same count, with disabled winning over pressed. Enabling
 * registers the widget with the UiSystem; disabling ends any hold and unregisters it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Selectable::Selectable(const Selectable& o)
    : Behaviour(o),
      interactable(o.interactable),
      targetGraphic(o.targetGraphic),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor) {
    const Graphic* g = o.targetGraphic.get();
    retargetOnAwake_ = g && o.attached() && &g->gameObject() == &o.gameObject();
}

void Selectable::Awake() {
    if (!targetGraphic || retargetOnAwake_) targetGraphic = GetComponent<Graphic>();
    retargetOnAwake_ = false;
}

void Selectable::OnEnable() { UiSystem::Get().AddSelectable(*this); }

void Selectable::OnDisable() {
    // A held control that disappears lets go, so held buttons (nitro, brake) never stick on.
    if (pressCount_ > 0) {
        // Zeroed before OnRelease so isPressed() is already false inside it, and a later EndPress
        // returns false instead of going negative.
        pressCount_ = 0;
        OnRelease();
    }
    if (UiSystem* ui = UiSystem::TryGet()) ui->RemoveSelectable(*this);
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!interactable) g->SetTint(disabledColor);
    else if (pressCount_ > 0) g->SetTint(pressedColor);
    else g->SetTint(normalColor);
}

bool Selectable::BeginPress() { return ++pressCount_ == 1; }

bool Selectable::EndPress() {
    if (pressCount_ == 0) return false;
    return --pressCount_ == 0;
}

}  // namespace eng
