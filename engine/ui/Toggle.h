// An on/off switch (settings: sound, music, vibration): a tap flips it and shows or hides its
// check mark graphic.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle final : public Cloneable<Toggle, Selectable> {
public:
    UiEvent<bool> onValueChanged;   ///< the new state, after every real change
    Ref<Graphic> graphic;           ///< shown while on (the check mark); optional

    bool isOn() const { return isOn_; }
    /// Sets the state and notifies when it changed.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = true;
};

}  // namespace eng
