/*
 * Builds the menu's widgets from the engine's UI primitives: each helper creates an object under
 * the given parent, sets its rect and returns a reference for further changes. Box, Label and Btn
 * place things from the parent's centre, while Pin moves a finished widget to another anchor.
 * Notice and Counter are put together from the smaller helpers, so a change to Label or Btn
 * reaches them as well.
 */
#include "content/menu/MenuKit.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "packages/tween/UiPanelAnimation.h"

namespace content::MenuKit {

using eng::Vec2;

eng::GameObject& Screen(const std::string& name, eng::Transform& parent, bool shown) {
    eng::RectTransform& rt = eng::CreateUiObject(name, parent);
    rt.StretchToParent();
    rt.gameObject().SetActive(shown);
    return rt.gameObject();
}

eng::Image& Backdrop(const std::string& name, eng::Transform& parent, eng::Color color, bool shown) {
    eng::Image& img = eng::CreateImage(name, parent, color);
    img.GetComponent<eng::RectTransform>()->StretchToParent();
    img.gameObject().SetActive(shown);
    return img;
}

eng::Image& Box(const std::string& name, eng::Transform& parent, Vec2 size, Vec2 position, eng::Color color) {
    eng::Image& img = eng::CreateImage(name, parent, color);
    img.sprite = eng::Sprites::RoundedRect(24);
    // Sliced drawing stretches only the middle of the sprite, so the corners keep their radius at
    // any box size.
    img.type = eng::ImageType::Sliced;
    img.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, size, position);
    return img;
}

eng::Text& Label(const std::string& name, eng::Transform& parent, const std::string& text, float fontSize, Vec2 size,
                 Vec2 position, eng::Color color) {
    eng::Text& t = eng::CreateText(name, parent, text, fontSize, color);
    t.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, size, position);
    t.alignment = eng::TextAnchor::MiddleCenter;
    t.outlineWidth = 2;
    return t;
}

eng::Button& Btn(const std::string& name, eng::Transform& parent, const std::string& label, Vec2 size, Vec2 position,
                 eng::Color color, std::function<void()> onClick) {
    eng::Button& b = eng::CreateButton(name, parent, label, size);
    auto* img = b.GetComponent<eng::Image>();
    img->sprite = eng::Sprites::RoundedRect(22);
    img->type = eng::ImageType::Sliced;
    img->color = color;
    // Only the position is set, since CreateButton already took the size; for another anchor,
    // callers pin the button afterwards.
    b.GetComponent<eng::RectTransform>()->anchoredPosition = position;
    if (auto* t = b.gameObject().GetComponentInChildren<eng::Text>()) {
        // The caption takes 42% of the button's height up to a cap of 44: a button 80 high gets
        // 33.6, while one 150 high would get 63 and is held at 44.
        t->fontSize = std::min(44.0f, size.y * 0.42f);
        t->outlineWidth = 2;
    }
    // An empty callback adds no listener, so a caller can pass nullptr and wire the button later,
    // as the main menu does for its side buttons.
    if (onClick) b.onClick.AddListener(std::move(onClick));
    return b;
}

void Pin(eng::GameObject& go, Vec2 anchor, Vec2 size, Vec2 position) {
    go.GetComponent<eng::RectTransform>()->PinTo(anchor, size, position);
}

// Starts hidden. The rows are stacked to fit the box, which reaches 230 either side of its centre:
// the title spans 95 to 185, the message -55 to 95 and the button -200 to -100.
eng::GameObject& Notice(const std::string& name, eng::Transform& parent, const std::string& title,
                        const std::string& text, eng::Color titleColor) {
    eng::Image& dim = Backdrop(name, parent, {0, 0, 0, 0.6f}, false);
    eng::Image& box = Box("Box", dim.transform(), {900, 460}, {0, 0}, kPanel);
    box.gameObject().AddComponent<tween::UiPanelAnimation>();
    Label("Title", box.transform(), title, 64, {820, 90}, {0, 140}, titleColor);
    Label("Message", box.transform(), text, 38, {820, 150}, {0, 20});
    // The click handler holds a Ref and tests it before use, rather than keeping a bare reference
    // to the object. It hides the backdrop, and the box inside goes with it.
    eng::Ref<eng::GameObject> self(dim.gameObject());
    Btn("OkButton", box.transform(), "OK", {300, 100}, {0, -150}, kGood, [self] {
        if (self) self->SetActive(false);
    });
    return dim.gameObject();
}

eng::Text& Counter(const std::string& name, eng::Transform& parent, Vec2 anchor, Vec2 position, eng::Color iconColor,
                   std::function<void()> onPlus) {
    eng::Image& pill = eng::CreateImage(name, parent, {0, 0, 0, 0.55f});
    pill.sprite = eng::Sprites::RoundedRect(30);
    pill.type = eng::ImageType::Sliced;
    pill.GetComponent<eng::RectTransform>()->PinTo(anchor, {330, 76}, position);
    eng::Image& icon = eng::CreateImage("Icon", pill.transform(), iconColor);
    icon.sprite = eng::Sprites::Circle();
    icon.GetComponent<eng::RectTransform>()->PinTo({0, 0.5f}, {58, 58}, {40, 0});
    // At 180 wide in a pill of 330, the centred number leaves 75 on each side for the icon and the
    // plus button. It shows 0 until the caller's owner of the text writes a balance.
    eng::Text& value = Label("Value", pill.transform(), "0", 40, {180, 70}, {0, 0});
    if (onPlus) {
        eng::Button& plus = Btn("Plus", pill.transform(), "+", {62, 62}, {0, 0}, kGood, std::move(onPlus));
        // Btn anchors to the centre, so the button is pinned again to the pill's right edge.
        plus.GetComponent<eng::RectTransform>()->PinTo({1, 0.5f}, {62, 62}, {-40, 0});
    }
    return value;
}

}  // namespace content::MenuKit
