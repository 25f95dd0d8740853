// A pressable widget: onClick when a tap is released over it, onDown/onUp for controls that
// act while held (nitro, brake, fire).
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Image;

class Button final : public Cloneable<Button, Selectable> {
public:
    UiEvent<> onClick;  ///< released over the button it was pressed on, while interactable
    UiEvent<> onDown;   ///< the first pointer went down on it, while interactable
    UiEvent<> onUp;     ///< the last pointer holding it let go (anywhere), or it was hidden while held

    /// Runs the click as a tap would (the test and bot scripts' shortcut); ignored when not interactable.
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnRelease() override { onUp.Invoke(); }
};

/// A new button under `parent`: an Image (its target graphic) of `size` canvas units, pinned to
/// the parent's centre, with a centred label child named "Text".
Button& CreateButton(std::string name, Transform& parent, std::string label, Vec2 size = {320, 110});

}  // namespace eng
