// Base of the widgets a player presses (buttons, sliders, toggles): the interactable switch
// and the tint its target graphic shows when normal, pressed or disabled.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Selectable : public Behaviour {
public:
    Selectable() = default;
    /// A copy (Instantiate of a widget) starts unpressed and tints its own graphic when the
    /// original tinted the graphic on its own object.
    Selectable(const Selectable& o);

    bool interactable = true;                        ///< false: ignores presses and shows disabledColor; default true
    Ref<Graphic> targetGraphic;                      ///< the graphic tinted by state; defaults to a Graphic on this object
    Color normalColor = Color::White();              ///< tint at rest
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};  ///< tint while held
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f}; ///< tint while not interactable

    /// True while at least one pointer holds the widget down.
    bool isPressed() const { return pressCount_ > 0; }
    /// True when presses reach it: interactable and active.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    /// Sets targetGraphic's tint from the current state (the UiSystem calls it every frame).
    void ApplyTint();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Called when the first pointer goes down on it and when the last one lets go (or the
    /// widget is hidden while held).
    virtual void OnPress() {}
    virtual void OnRelease() {}
    /// Counts a pointer down; returns true for the first one.
    bool BeginPress();
    /// Counts a pointer up; returns true for the last one.
    bool EndPress();

private:
    int pressCount_ = 0;
    bool retargetOnAwake_ = false;
};

}  // namespace eng
