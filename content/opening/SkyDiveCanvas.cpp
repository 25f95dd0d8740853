#include "content/opening/SkyDiveCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/modes/SkyDiveManager.h"
#include "packages/touch/TouchControls.h"
#include "packages/touch/TouchJoystick.h"

#include <functional>

namespace content {
namespace {

using game::SkyDiveManager;

const eng::Color kPanel{0.05f, 0.08f, 0.14f, 0.78f};
const eng::Color kGold{1.0f, 0.78f, 0.18f, 1.0f};
const eng::Color kOrange{0.96f, 0.45f, 0.12f, 1.0f};
const eng::Color kBlue{0.22f, 0.5f, 0.95f, 1.0f};
// The banner strip runs across the top of the screen, 90 reference units high, through the
// whole flight; the caption hangs below it.
constexpr float kBannerBand = 90.0f;

std::function<void()> OnSkyDive(void (SkyDiveManager::*op)()) {
    return [op] {
        if (SkyDiveManager::instance) (SkyDiveManager::instance->*op)();
    };
}

eng::Button& RoundButton(const char* name, eng::Transform& parent, const char* label, eng::Color color,
                         eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos, std::function<void()> onClick) {
    eng::Button& b = eng::CreateButton(name, parent, label, size);
    b.GetComponent<eng::RectTransform>()->PinTo(anchor, size, pos);
    if (auto* img = b.GetComponent<eng::Image>()) {
        img->sprite = eng::Sprites::RoundedRect(size.y * 0.5f);
        img->type = eng::ImageType::Sliced;
        img->color = color;
    }
    if (eng::Transform* t = b.transform().Find("Text"))
        if (auto* text = t->gameObject().GetComponent<eng::Text>()) {
            text->fontSize = size.y * 0.36f;
            text->outlineWidth = 2.0f;
        }
    b.onClick.AddListener(std::move(onClick));
    return b;
}

eng::Text& Caption(const char* name, eng::Transform& parent, const char* text, float size, eng::Vec2 anchor,
                   eng::Vec2 box, eng::Vec2 pos) {
    eng::Text& t = eng::CreateText(name, parent, text, size, eng::Color::White());
    t.alignment = eng::TextAnchor::MiddleCenter;
    t.outlineWidth = 2.0f;
    t.GetComponent<eng::RectTransform>()->PinTo(anchor, box, pos);
    return t;
}

}  // namespace

SkyDiveCanvas BuildSkyDiveCanvas() {
    SkyDiveCanvas out;
    eng::Canvas& canvas = eng::CreateCanvas("AirplaneCanvas", 6);
    eng::Transform& root = canvas.transform();
    out.canvas = canvas.gameObject();

    eng::Image& banner = eng::CreateImage("FlightBanner", root, kPanel);
    banner.sprite = eng::Sprites::RoundedRect(24);
    banner.type = eng::ImageType::Sliced;
    banner.GetComponent<eng::RectTransform>()->PinTo({0.5f, 1}, {820, 84}, {0, -kBannerBand - 24});
    Caption("Text", banner.transform(), "Sky dive over Ironshift City", 36, {0.5f, 0.5f}, {800, 80}, {0, 0});

    out.boostButton = RoundButton("BoostButton", root, "BOOST", kBlue, {1, 0}, {250, 110}, {-170, 110},
                                  OnSkyDive(&SkyDiveManager::BoostPlaneSPeed))
                          .gameObject();

    eng::Button& dive = RoundButton("DiveButton", root, "JUMP!", kOrange, {1, 0.5f}, {300, 150}, {-220, 40},
                                    OnSkyDive(&SkyDiveManager::PerformPlaneJump));
    Caption("Hint", dive.transform(), "Dive now, or wait for the drop zone", 28, {0.5f, 0}, {560, 50}, {0, -40});
    dive.gameObject().SetActive(false);
    out.diveButton = dive.gameObject();

    eng::GameObject& fall = eng::CreateUiObject("FallControls", root).gameObject();
    fall.GetComponent<eng::RectTransform>()->StretchToParent();
    touch::CreateJoystick(fall.transform(), {0.14f, 0.24f});
    Caption("Hint", fall.transform(), "Steer your fall with the stick", 34, {0.5f, 0}, {800, 60}, {0, 80});
    fall.SetActive(false);
    out.fallControls = fall;

    eng::Button& hover = RoundButton("HoverboardButton", root, "BOARD", kGold, {1, 0.5f}, {260, 120}, {-200, -120},
                                     OnSkyDive(&SkyDiveManager::OpenHoverBoard));
    hover.gameObject().SetActive(false);
    out.hoverButton = hover.gameObject();

    canvas.gameObject().SetActive(false);
    return out;
}

}  // namespace content
