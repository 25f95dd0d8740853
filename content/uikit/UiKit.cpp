/*
 * Builds UI widgets by creating engine objects under a given parent and then setting their rect,
 * sprite and text style. Small builders feed larger ones: Notice is put together from Backdrop,
 * Box, Label and Btn, and Counter from CurrencyIcon, Label and Btn. Both button builders finish in
 * Styled, while the icons and the padlock are drawn from layered Shape images. Nothing is
 * remembered between calls, so a caller that wants to change a widget later keeps the reference it
 * gets back.
 */
#include "content/uikit/UiKit.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "packages/tween/UiPanelAnimation.h"

#include <algorithm>

namespace content::UiKit {

using eng::Vec2;

// Holds a rect but no Image. `shown` sets the object's own active flag, so a screen made hidden
// stays so until someone activates it.
eng::GameObject& Screen(const std::string& name, eng::Transform& parent, bool shown) {
    eng::RectTransform& rt = eng::CreateUiObject(name, parent);
    rt.StretchToParent();
    rt.gameObject().SetActive(shown);
    return rt.gameObject();
}

// raycastTarget is left alone here, unlike in Shape: this image has to catch the taps meant for
// what lies behind it.
eng::Image& Backdrop(const std::string& name, eng::Transform& parent, eng::Color color, bool shown) {
    eng::Image& img = eng::CreateImage(name, parent, color);
    img.GetComponent<eng::RectTransform>()->StretchToParent();
    img.gameObject().SetActive(shown);
    return img;
}

eng::Image& Box(const std::string& name, eng::Transform& parent, Vec2 size, Vec2 position, eng::Color color) {
    eng::Image& img = eng::CreateImage(name, parent, color);
    img.sprite = eng::Sprites::RoundedRect(24);
    // Sliced keeps the corners at their drawn radius while the middle stretches; a plain stretch
    // to 900 by 460 would distort them.
    img.type = eng::ImageType::Sliced;
    img.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, size, position);
    return img;
}

// Position counts from the parent's centre; LabelAt is the variant for other anchors.
eng::Text& Label(const std::string& name, eng::Transform& parent, const std::string& text, float fontSize, Vec2 size,
                 Vec2 position, eng::Color color) {
    eng::Text& t = eng::CreateText(name, parent, text, fontSize, color);
    t.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, size, position);
    t.alignment = eng::TextAnchor::MiddleCenter;
    t.outlineWidth = 2;
    return t;
}

// Differs from Box in taking its anchor from the caller and in a slightly tighter corner, 22
// against 24.
eng::Image& Rounded(const std::string& name, eng::Transform& parent, eng::Color color, Vec2 anchor, Vec2 size,
                    Vec2 position) {
    eng::Image& img = eng::CreateImage(name, parent, color);
    img.sprite = eng::Sprites::RoundedRect(22);
    img.type = eng::ImageType::Sliced;
    img.GetComponent<eng::RectTransform>()->PinTo(anchor, size, position);
    return img;
}

// Sets no rect of its own, so a caller that needs a fixed size must pin the text afterwards, as
// LabelAt does.
eng::Text& Caption(const std::string& name, eng::Transform& parent, const std::string& text, float fontSize,
                   eng::Color color, eng::TextAnchor align) {
    eng::Text& t = eng::CreateText(name, parent, text, fontSize, color);
    t.alignment = align;
    t.outlineWidth = 2;
    return t;
}

eng::Text& LabelAt(const std::string& name, eng::Transform& parent, const std::string& text, float fontSize,
                   eng::Color color, Vec2 anchor, Vec2 size, Vec2 position) {
    eng::Text& t = Caption(name, parent, text, fontSize, color);
    t.GetComponent<eng::RectTransform>()->PinTo(anchor, size, position);
    return t;
}

namespace {

// The finish shared by Btn and Action. A button without an Image or a Text child just skips that
// part of the styling.
eng::Button& Styled(eng::Button& b, Vec2 size, eng::Color color, const ButtonLook& look, std::function<void()> onClick) {
    if (auto* img = b.GetComponent<eng::Image>()) {
        // With kPillLook (-1) a button 100 high gets a radius of 50, so its ends are half circles;
        // kMenuLook keeps 22 at any height.
        img->sprite = eng::Sprites::RoundedRect(look.cornerRadius < 0 ? size.y * 0.5f : look.cornerRadius);
        img->type = eng::ImageType::Sliced;
        img->color = color;
    }
    if (auto* t = b.gameObject().GetComponentInChildren<eng::Text>()) {
        // With kMenuLook a button 100 high gets a 42 font, while one 120 high would get 50.4 and
        // is held at 44.
        t->fontSize = std::min(look.maxFont, size.y * look.fontScale);
        t->outlineWidth = look.outline;
    }
    // An empty callback is not registered, because invoking an empty std::function throws. Passing
    // none gives a button that does nothing by itself.
    if (onClick) b.onClick.AddListener(std::move(onClick));
    return b;
}

}  // namespace

eng::Button& Btn(const std::string& name, eng::Transform& parent, const std::string& label, Vec2 size, Vec2 position,
                 eng::Color color, std::function<void()> onClick) {
    eng::Button& b = eng::CreateButton(name, parent, label, size);
    // CreateButton has already been given the size, so only the position is set and the anchors
    // stay as it left them.
    b.GetComponent<eng::RectTransform>()->anchoredPosition = position;
    return Styled(b, size, color, kMenuLook, std::move(onClick));
}

eng::Button& Action(const std::string& name, eng::Transform& parent, const std::string& label, eng::Color color,
                    Vec2 anchor, Vec2 size, Vec2 position, std::function<void()> onClick, const ButtonLook& look) {
    eng::Button& b = eng::CreateButton(name, parent, label, size);
    b.GetComponent<eng::RectTransform>()->PinTo(anchor, size, position);
    return Styled(b, size, color, look, std::move(onClick));
}

// `go` must carry a RectTransform, since the lookup's result is used without a check.
void Pin(eng::GameObject& go, Vec2 anchor, Vec2 size, Vec2 position) {
    go.GetComponent<eng::RectTransform>()->PinTo(anchor, size, position);
}

// Starts hidden. The backdrop is what is returned, and the box is its child, so one SetActive on
// it shows or hides the whole pop-up.
eng::GameObject& Notice(const std::string& name, eng::Transform& parent, const std::string& title,
                        const std::string& text, eng::Color titleColor) {
    eng::Image& dim = Backdrop(name, parent, {0, 0, 0, 0.6f}, false);
    eng::Image& box = Box("Box", dim.transform(), {900, 460}, {0, 0}, kPanel);
    // The animation sits on the box, not on the returned backdrop, so code that wants to play it
    // has to look among the children.
    box.gameObject().AddComponent<tween::UiPanelAnimation>();
    Label("Title", box.transform(), title, 64, {820, 90}, {0, 140}, titleColor);
    Label("Message", box.transform(), text, 38, {820, 150}, {0, 20});
    // The callback keeps a Ref instead of a plain reference, so a click that comes after the
    // pop-up is destroyed does nothing.
    eng::Ref<eng::GameObject> self(dim.gameObject());
    Btn("OkButton", box.transform(), "OK", {300, 100}, {0, -150}, kGood, [self] {
        if (self) self->SetActive(false);
    });
    return dim.gameObject();
}

// The number starts at "0" and nothing here updates it: the caller keeps the returned text and
// writes the balance into it.
eng::Text& Counter(const std::string& name, eng::Transform& parent, Vec2 anchor, Vec2 position, Currency currency,
                   std::function<void()> onPlus) {
    eng::Image& pill = eng::CreateImage(name, parent, {0, 0, 0, 0.55f});
    pill.sprite = eng::Sprites::RoundedRect(30);
    pill.type = eng::ImageType::Sliced;
    pill.GetComponent<eng::RectTransform>()->PinTo(anchor, {330, 76}, position);
    CurrencyIcon(pill.transform(), currency, 58, {0, 0.5f}, {16, 0});
    eng::Text& value = Label("Value", pill.transform(), "0", 40, {180, 70}, {0, 0});
    // Without a callback the pill gets no plus button at all.
    if (onPlus) {
        eng::Button& plus = Btn("Plus", pill.transform(), "+", {62, 62}, {0, 0}, kGood, std::move(onPlus));
        // Btn places around the centre, so the button is pinned again to the pill's right edge.
        plus.GetComponent<eng::RectTransform>()->PinTo({1, 0.5f}, {62, 62}, {-40, 0});
    }
    return value;
}

namespace {

// One layer of a drawn icon. Raycasts are off so that an icon laid over a button doesn't swallow
// the button's clicks.
eng::Image& Shape(const char* name, eng::Transform& parent, eng::Sprite sprite, eng::Color color, Vec2 anchor, Vec2 size,
                  Vec2 position) {
    eng::Image& img = eng::CreateImage(name, parent, color);
    img.sprite = std::move(sprite);
    img.raycastTarget = false;
    img.GetComponent<eng::RectTransform>()->PinTo(anchor, size, position);
    return img;
}

}  // namespace

// The parts are children of one pinned object and scale with `size`, so the icon can be moved or
// hidden as a unit.
eng::GameObject& CurrencyIcon(eng::Transform& parent, Currency currency, float size, Vec2 anchor, Vec2 position) {
    eng::RectTransform& rt = eng::CreateUiObject(currency == Currency::Coins ? "CoinIcon" : "DiamondIcon", parent);
    rt.PinTo(anchor, {size, size}, position);
    eng::Transform& icon = rt.transform();
    const Vec2 mid{0.5f, 0.5f};
    if (currency == Currency::Coins) {
        // Siblings draw in creation order, so the rim must come first and the shine last. At size
        // 100 the face is 76 across, leaving a rim of 12 all round.
        Shape("Rim", icon, eng::Sprites::Circle(), {0.80f, 0.55f, 0.08f}, mid, {size, size}, {0, 0});
        Shape("Face", icon, eng::Sprites::Circle(), kCoin, mid, Vec2(size * 0.76f), {0, 0});
        Shape("Shine", icon, eng::Sprites::Circle(), {1, 0.97f, 0.75f}, mid, Vec2(size * 0.22f), {-size * 0.16f, size * 0.16f});
    } else {
        // A rhombus from two triangles: a short crown on a deep pavilion. The arrow sprite keeps a
        // margin round its triangle, so the halves overlap a little to meet.
        Shape("Crown", icon, eng::Sprites::Arrow(eng::ArrowDirection::Up), {0.75f, 0.95f, 1.0f}, mid,
              {size * 1.05f, size * 0.5f}, {0, size * 0.2f});
        // At size 100 the crown's rect runs from -5 to 45 and this one from -48 to 24, so the two
        // rects share 29 units around the widest line. Changing one height or offset means
        // checking that the halves still meet.
        Shape("Pavilion", icon, eng::Sprites::Arrow(eng::ArrowDirection::Down), kDiamond, mid, {size * 1.05f, size * 0.72f},
              {0, -size * 0.12f});
    }
    return rt.gameObject();
}

eng::GameObject& Price(const std::string& name, eng::Transform& parent, Currency currency, const std::string& amount,
                       float fontSize, Vec2 anchor, Vec2 position) {
    // The row's measures derive from the font size: at 40 the icon is 46 and the row 286 by 56.
    const float icon = fontSize * 1.15f;
    eng::RectTransform& row = eng::CreateUiObject(name, parent);
    row.PinTo(anchor, {fontSize * 6.0f + icon, fontSize * 1.4f}, position);
    // The icon sits left of the middle and the amount starts just right of it, so short prices
    // ("45", "3000") read as one centred group.
    CurrencyIcon(row.transform(), currency, icon, {0.5f, 0.5f}, {-icon * 0.75f, 0});
    eng::Text& value = eng::CreateText("Amount", row.transform(), amount, fontSize,
                                       currency == Currency::Coins ? kCoin : kDiamond);
    value.alignment = eng::TextAnchor::MiddleLeft;
    value.outlineWidth = 2;
    // At font size 40 the amount's rect is 160 wide and centred at 82.3, so its left edge lies at
    // 2.3. The icon ends at -11.5, which leaves a gap of 13.8 whatever the number's length.
    value.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {fontSize * 4.0f, fontSize * 1.4f},
                                                     {fontSize * 2.0f + icon * 0.05f, 0});
    return row.gameObject();
}

// Built back to front: ring, hole, body, keyhole. The order matters, because the body has to cover
// the foot of the ring.
eng::GameObject& Padlock(eng::Transform& parent, float size, Vec2 position, eng::Color behind) {
    eng::RectTransform& rt = eng::CreateUiObject("Padlock", parent);
    rt.PinTo({0.5f, 0.5f}, {size * 0.8f, size}, position);
    eng::Transform& lock = rt.transform();
    const eng::Color metal{0.86f, 0.87f, 0.92f};
    const Vec2 mid{0.5f, 0.5f};
    // The shackle is a ring whose lower half the body hides.
    Shape("Shackle", lock, eng::Sprites::Circle(), metal, mid, Vec2(size * 0.56f), {0, size * 0.2f});
    // The hole is a disc painted in `behind`, not a real opening, so a wrong colour shows up as a
    // spot. At size 100 it leaves a band 11 wide.
    Shape("ShackleHole", lock, eng::Sprites::Circle(), behind, mid, Vec2(size * 0.34f), {0, size * 0.2f});
    eng::Image& body = Shape("Body", lock, eng::Sprites::RoundedRect(10), metal, mid, {size * 0.8f, size * 0.56f},
                             {0, -size * 0.2f});
    // Shape doesn't set the image type, so the rounded body is switched to Sliced here to keep its
    // corners even.
    body.type = eng::ImageType::Sliced;
    Shape("Keyhole", lock, eng::Sprites::Circle(), behind, mid, Vec2(size * 0.14f), {0, -size * 0.15f});
    // At size 100 the slot reaches from -33 to -17 and the round keyhole from -22 to -8, so they
    // overlap and read as one opening.
    Shape("KeySlot", lock, eng::Sprites::White(), behind, mid, {size * 0.06f, size * 0.16f}, {0, -size * 0.25f});
    return rt.gameObject();
}

}  // namespace content::UiKit
