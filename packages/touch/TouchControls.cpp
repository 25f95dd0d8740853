/*
 * Builds touch widgets as UI objects under a given parent. Each function creates a rect, gives its
 * object an image to receive the finger, then adds the touch component that turns pointer events
 * into virtual input. The knob and the label opt out of raycasts, so they don't compete with the
 * image beneath them. The returned reference is the live component, so a caller can still change
 * its axes, sensitivity or button name.
 */
#include "packages/touch/TouchControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchJoystick.h"
#include "packages/touch/TouchPad.h"

namespace touch {

TouchJoystick& CreateJoystick(eng::Transform& parent, eng::Vec2 anchor, float size) {
    eng::RectTransform& area = eng::CreateUiObject("Joystick", parent);
    area.PinTo(anchor, {size, size});
    auto& base = area.gameObject().AddComponent<eng::Image>();
    base.sprite = eng::Sprites::Circle();
    base.color = {1, 1, 1, 0.25f};
    eng::RectTransform& knob = eng::CreateUiObject("Knob", area.transform());
    knob.PinTo({0.5f, 0.5f}, {size * 0.4f, size * 0.4f});
    auto& knobImage = knob.gameObject().AddComponent<eng::Image>();
    knobImage.sprite = eng::Sprites::Circle();
    knobImage.color = {1, 1, 1, 0.6f};
    knobImage.raycastTarget = false;
    auto& stick = area.gameObject().AddComponent<TouchJoystick>();
    // Ties full deflection to the edge of the drawn circle: a size of 300 gives a radius of 150,
    // replacing the component's default of 120.
    stick.radius = size * 0.5f;
    stick.knob = &knob;
    return stick;
}

TouchPad& CreateLookPad(eng::Transform& parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax) {
    eng::RectTransform& area = eng::CreateUiObject("LookPad", parent);
    area.anchorMin = anchorMin;
    area.anchorMax = anchorMax;
    // With the anchors spread over a span, a zero size delta makes the pad fill exactly that span.
    area.sizeDelta = {0, 0};
    auto& img = area.gameObject().AddComponent<eng::Image>();
    img.color = {1, 1, 1, 0};  // invisible, but takes the swipes
    return area.gameObject().AddComponent<TouchPad>();
}

TouchButton& CreateButton(eng::Transform& parent, const std::string& inputButton, const std::string& label,
                          eng::Vec2 anchor, float size) {
    eng::RectTransform& rt = eng::CreateUiObject(inputButton + "Button", parent);
    rt.PinTo(anchor, {size, size});
    auto& img = rt.gameObject().AddComponent<eng::Image>();
    img.sprite = eng::Sprites::Circle();
    img.color = {0.1f, 0.1f, 0.1f, 0.45f};
    eng::RectTransform& textRt = eng::CreateUiObject("Label", rt.transform());
    textRt.StretchToParent();
    auto& text = textRt.gameObject().AddComponent<eng::Text>();
    text.text = label;
    // Scales the label with the button: the default size of 160 gives a font size of 56.
    text.fontSize = size * 0.35f;
    text.alignment = eng::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    auto& button = rt.gameObject().AddComponent<TouchButton>();
    button.buttonName = inputButton;
    return button;
}

}  // namespace touch
