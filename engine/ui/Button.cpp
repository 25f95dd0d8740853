/*
 * Turns pointer events into the button's press, release and click events, and builds a labelled
 * button. BeginPress and EndPress decide when a press or release is announced; a click depends
 * only on IsInteractable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace eng {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (BeginPress()) onDown.Invoke();
}

// No interactable check: a button disabled while held must still end its press.
void Button::OnPointerUp(const PointerEvent&) {
    if (EndPress()) onUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

Button& CreateButton(std::string name, Transform& parent, std::string label, Vec2 size) {
    Image& img = CreateImage(std::move(name), parent, Color(0.16f, 0.45f, 0.85f, 1.0f));
    img.sprite = Sprites::RoundedRect(24);
    img.type = ImageType::Sliced;
    img.GetComponent<RectTransform>()->sizeDelta = size;
    Button& b = img.gameObject().AddComponent<Button>();
    b.targetGraphic = &img;
    CreateText("Text", img.transform(), std::move(label), size.y * 0.4f);
    return b;
}

}  // namespace eng
