/*
 * Builds the on-screen controls for the flying forms and ties their buttons to the form changes of
 * TransformHandler. Each form gets a canvas that is created hidden, filled with the shared flight
 * controls and a way back, then stored in the handler. The buttons leading into the forms go onto
 * canvases that must already exist, the robot's and the car's; where one is missing, its buttons
 * are left out. The fall handler is wired last, because it copies the spaceship canvas that an
 * earlier step stores.
 */
#include "content/level/AirCanvases.h"

#include "content/level/ButtonHotkey.h"
#include "content/level/FormButtons.h"
#include "content/level/JetCounter.h"
#include "content/level/SpaceClimb.h"
#include "content/uikit/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameModes.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SpaceFallManager.h"
#include "game/transform/FallCamHandler.h"
#include "game/transform/TransformHandler.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchControls.h"

#include <functional>

namespace content {
namespace {

using game::TransformHandler;
using namespace UiKit;

/// A round button that holds a flight axis at 1 while pressed.
touch::TouchButton& AxisButton(eng::Transform& parent, const char* name, const char* axis, const char* label,
                               const char* keys, eng::Vec2 anchor) {
    touch::TouchButton& b = touch::CreateButton(parent, name, label, anchor, 140);
    // The name is cleared so that a press feeds the axis alone and does not count as a named
    // button too. FIRE, below, keeps its name.
    b.buttonName.clear();
    b.axisName = axis;
    b.axisValue = 1.0f;
    ButtonHotkey::CaptionBelow(b.gameObject(), keys);
    return b;
}

/// The controls every air form flies with; `guns` adds FIRE. Returns the "Controls" group.
eng::GameObject& FlightControls(eng::Transform& canvas, bool guns) {
    eng::GameObject& controls = eng::CreateUiObject("Controls", canvas).gameObject();
    // The group fills the canvas, so the anchors below are fractions of the whole screen: the
    // joystick at {0.14, 0.24} sits 14% in from the left and 24% up.
    controls.GetComponent<eng::RectTransform>()->StretchToParent();
    touch::CreateJoystick(controls.transform(), {0.14f, 0.24f});
    touch::CreateLookPad(controls.transform(), {0.45f, 0.3f}, {1.0f, 0.85f});
    // Up and down are two axes, each pushed to +1, and not one axis with two signs.
    AxisButton(controls.transform(), "FlyUp", "T", "UP", "T / E", {0.74f, 0.34f});
    AxisButton(controls.transform(), "FlyDown", "Space", "DOWN", "SPACE / Q", {0.74f, 0.13f});
    if (guns) {
        auto& fire = touch::CreateButton(controls.transform(), "Fire1", "FIRE", {0.9f, 0.2f}, 190);
        ButtonHotkey::CaptionBelow(fire.gameObject(), "CTRL");
    }
    return controls;
}

// Hidden from birth, so no flight controls appear while the level is built; nothing here shows
// them again.
eng::Canvas& AirCanvas(const char* name) {
    eng::Canvas& canvas = eng::CreateCanvas(name, 5);
    canvas.gameObject().SetActive(false);
    return canvas;
}

/// The way back down, where the driving canvas keeps its ROBOT: under the coin and diamond counters.
eng::Button& BackButton(eng::Transform& canvas, const char* name, const char* label, std::function<void()> onClick) {
    return Action(name, canvas, label, kBlue, {1, 1}, {200, 90}, {-40, -320}, std::move(onClick));
}

void BuildHeliCanvas(TransformHandler& th) {
    eng::Canvas& canvas = AirCanvas("HeliCanvas");
    FlightControls(canvas.transform(), true);
    // The button is stored apart from the canvas, so a mode that plays as the helicopter can lose
    // the way back and keep the flight controls.
    th.heliToRobotBtn = BackButton(canvas.transform(), "ToRobot", "ROBOT", OnForms(&TransformHandler::HelicopterToRobot)).gameObject();
    th.heliCanvas = canvas.gameObject();
}

void BuildSpaceShipCanvas(TransformHandler& th) {
    eng::Canvas& canvas = AirCanvas("SpaceShipCanvas");
    th.spaceshipControls = FlightControls(canvas.transform(), true);
    th.spaceShipToRobotBtn =
        BackButton(canvas.transform(), "ToRobot", "ROBOT", OnForms(&TransformHandler::TransformToRobot)).gameObject();
    // The callback outlives this function, so it holds a Ref and tests it at each press. The ship
    // is read from the handler at that moment, so a later change of spaceShip is followed.
    eng::Ref<TransformHandler> handler = th;
    // SPACE lies 110 units below ROBOT (-430 against -320); both are 90 high, so 20 units stay
    // free between them.
    Action("ToSpace", canvas.transform(), "SPACE", kOrange, {1, 1}, {200, 90}, {-40, -430}, [handler] {
        if (handler) StartSpaceClimb(handler->spaceShip.get());
    });
    th.spaceShipCanvas = canvas.gameObject();
}

void BuildFlyingCanvases(TransformHandler& th) {
    eng::Canvas& car = AirCanvas("FlyingCarCanvas");
    FlightControls(car.transform(), false);
    BackButton(car.transform(), "ToCar", "CAR", OnForms(&TransformHandler::TransformFromFlyingCarToCar));
    th.FlyingCarCanvas = car.gameObject();
    eng::Canvas& bus = AirCanvas("FlyingBusCanvas");
    FlightControls(bus.transform(), false);
    BackButton(bus.transform(), "ToBus", "BUS", OnForms(&TransformHandler::TransformFromFlyingBusToBus));
    th.flyingBusCanvas = bus.gameObject();
}

void BuildGroundButtons(game::MainManager& mm, TransformHandler& th) {
    if (mm.robotCanvas)
        if (eng::Transform* controls = mm.robotCanvas->transform().Find("Controls")) {
            // The buttons hang under Controls and not directly under the canvas, so they vanish
            // and return with that group, as in the fall from space wired at the end.
            Action("ToHeli", *controls, "HELI", kBlue, {1, 0.5f}, {170, 90}, {-300, 60},
                   OnForms(&TransformHandler::TransformToHeliCopter));
            Action("ToSpaceShip", *controls, "SHIP", kBlue, {1, 0.5f}, {170, 90}, {-300, -50},
                   OnForms(&TransformHandler::TransformToSpaceShip));
        }
    if (th.carCanvas) {
        eng::Transform& car = th.carCanvas->transform();
        // One place for both: the car offers the flying car, the bus the flying bus.
        th.FlyingCarTransformBtn =
            Action("ToFlyingCar", car, "FLY", kOrange, {1, 1}, {200, 90}, {-40, -430}, OnForms(&TransformHandler::TransformToFlyingCar))
                .gameObject();
        th.flyingBusTransformBtn =
            Action("ToFlyingBus", car, "FLY", kOrange, {1, 1}, {200, 90}, {-40, -430}, OnForms(&TransformHandler::TransformToFlyingBus))
                .gameObject();
        // Both start hidden: they share one rectangle, so with both shown one would cover the
        // other.
        th.FlyingCarTransformBtn->SetActive(false);
        th.flyingBusTransformBtn->SetActive(false);
    }
}

void BuildJetObjective(game::MainManager& mm, TransformHandler& th) {
    // Under the health bars, on the HUD that holds the score: the corner map takes the space
    // under the score block.
    eng::Transform* hud = mm.scorePanel ? mm.scorePanel->transform().parent() : nullptr;
    // Without the score panel there is no HUD to hang the counter on, and the handler's two jet
    // fields stay as they were.
    if (!hud) return;
    eng::Image& pill = Rounded("JetModeObjective", *hud, kOverlay, {0.5f, 1}, {440, 90}, {0, -300 - kBannerBand});
    eng::Text& text = Caption("JetsDestroyed", pill.transform(), "JETS 0 / 0", 44, kGold);
    pill.gameObject().AddComponent<JetCounter>().text = text;
    th.JetModeObjective = pill.gameObject();
    th.jetsDesroyedText = text.gameObject();
    pill.gameObject().SetActive(false);
}

}  // namespace

void BuildAirCanvases(game::MainManager& mm, TransformHandler& th) {
    BuildHeliCanvas(th);
    BuildSpaceShipCanvas(th);
    BuildFlyingCanvases(th);
    BuildGroundButtons(mm, th);
    BuildJetObjective(mm, th);
    // The fall from the spaceship: its landing puts these back, and the robot's controls wait
    // for it.
    if (game::FallCamHandler* fall = th.fallHandler.get()) {
        fall->spaceshipCanvas = th.spaceShipCanvas;
        fall->robotCanvas = mm.robotCanvas;
        if (fall->fallCam)
            if (auto* swap = fall->fallCam->GetComponent<game::SpaceFallManager>())
                if (mm.robotCanvas)
                    if (eng::Transform* controls = mm.robotCanvas->transform().Find("Controls")) {
                        // The group goes into both lists, so what the fall takes away is also what
                        // the landing gives back. Only the controls are listed, not the robot's
                        // whole canvas.
                        swap->objectsToDisable.push_back(&controls->gameObject());
                        swap->objectsToEnable.push_back(&controls->gameObject());
                    }
    }
}

}  // namespace content
