/*
 * Builds the sky dive's controls on one canvas and returns references to the parts that are
 * switched separately. The canvas starts hidden, and the dive button, fall controls and hoverboard
 * button are hidden inside it too, so showing the canvas reveals just the banner and the boost
 * button. Presses go through OnSkyDive to the manager that is live at that moment.
 */
#include "content/opening/SkyDiveCanvas.h"

#include "content/uikit/UiKit.h"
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

using namespace UiKit;

// The instance is looked up at each press, not when the button is made, so the canvas can be built
// before the manager exists. A press while there is no manager does nothing.
std::function<void()> OnSkyDive(void (SkyDiveManager::*op)()) {
    return [op] {
        if (SkyDiveManager::instance) (SkyDiveManager::instance->*op)();
    };
}

}  // namespace

SkyDiveCanvas BuildSkyDiveCanvas() {
    SkyDiveCanvas out;
    eng::Canvas& canvas = eng::CreateCanvas("AirplaneCanvas", 6);
    eng::Transform& root = canvas.transform();
    out.canvas = canvas.gameObject();

    // The caption hangs below the banner strip, which runs through the whole flight.
    eng::Image& banner = Rounded("FlightBanner", root, kOverlay, {0.5f, 1}, {820, 84}, {0, -kBannerBand - 24});
    LabelAt("Text", banner.transform(), "Sky dive over Ironshift City", 36, eng::Color::White(), {0.5f, 0.5f},
            {800, 80}, {0, 0});

    out.boostButton = Action("BoostButton", root, "BOOST", kBlue, {1, 0}, {250, 110}, {-170, 110},
                             OnSkyDive(&SkyDiveManager::BoostPlaneSPeed), kPillLook)
                          .gameObject();

    eng::Button& dive = Action("DiveButton", root, "JUMP!", kOrange, {1, 0.5f}, {300, 150}, {-220, 40},
                               OnSkyDive(&SkyDiveManager::PerformPlaneJump), kPillLook);
    // Parented to the button, so it appears and disappears with it and needs no reference of its
    // own.
    LabelAt("Hint", dive.transform(), "Dive now, or wait for the drop zone", 28, eng::Color::White(), {0.5f, 0},
            {560, 50}, {0, -40});
    dive.gameObject().SetActive(false);
    out.diveButton = dive.gameObject();

    eng::GameObject& fall = eng::CreateUiObject("FallControls", root).gameObject();
    fall.GetComponent<eng::RectTransform>()->StretchToParent();
    touch::CreateJoystick(fall.transform(), {0.14f, 0.24f});
    LabelAt("Hint", fall.transform(), "Steer your fall with the stick", 34, eng::Color::White(), {0.5f, 0},
            {800, 60}, {0, 80});
    fall.SetActive(false);
    out.fallControls = fall;

    eng::Button& hover = Action("HoverboardButton", root, "BOARD", kGold, {1, 0.5f}, {260, 120}, {-200, -120},
                                OnSkyDive(&SkyDiveManager::OpenHoverBoard), kPillLook);
    hover.gameObject().SetActive(false);
    out.hoverButton = hover.gameObject();

    canvas.gameObject().SetActive(false);
    return out;
}

}  // namespace content
