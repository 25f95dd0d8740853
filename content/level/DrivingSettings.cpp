/*
 * Equips the driving canvas with a nitro boost, sets up the skid sound, and adds two hidden
 * panels: the settings and the offer of health for a video. NitroCustom goes on the driving canvas
 * and SensitivityHandler on the main manager, and the panels' buttons call back into that handler
 * through Refs tested at each press. The panels must be stored in the handler before
 * HealthVideoOffer is set up, since it copies them from there. Without driving controls or a pause
 * panel nothing is built.
 */
#include "content/level/DrivingSettings.h"

#include "content/level/ButtonHotkey.h"
#include "content/level/HealthVideoOffer.h"
#include "content/level/LevelTuning.h"
#include "content/sounds/SoundBank.h"
#include "content/uikit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/behaviours/HideAfterDelay.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/BrakeSoundHandler.h"
#include "game/transform/NitroCustom.h"
#include "game/transform/SensitivityHandler.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/ExhaustFlame.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleSettings.h"

#include <fmt/format.h>

#include <array>
#include <functional>

namespace content {
namespace {

using game::MainManager;
using game::SensitivityHandler;
using game::TransformHandler;
using namespace UiKit;

/// Slider range of the robot's turning speed (full turns a second).
constexpr float kMinSensitivity = 0.5f, kMaxSensitivity = 5.0f;

/// What each layout puts where, as the settings panel names it.
constexpr std::array<const char*, SensitivityHandler::kLayoutCount> kLayoutNames{
    "Pedals right, steer buttons left", "Pedals right, wheel left", "Pedals left, steer buttons right",
    "Pedals left, wheel right"};

// Gives null for a missing control, so a control that was never built just leaves its rectangle
// unset. The word template is needed because the type of control is deduced; without it the <
// would be read as less-than.
eng::RectTransform* RectOf(const auto& control) {
    return control ? control->gameObject().template GetComponent<eng::RectTransform>() : nullptr;
}

/// Flames behind every body the player drives; they burn while a boost is on.
void AddExhaust(eng::GameObject* body, float back) {
    if (!body) return;
    for (float side : {-0.45f, 0.45f}) {
        vehicle::ExhaustFlame& flame = vehicle::ExhaustFlame::Create(body->transform(), {side, 0.35f, -back});
        // Every flame points at the same flag, so one boost lights the flames of the car and of
        // each bus, and the bodies need no link to the NitroCustom component.
        flame.boostFlag = &game::NitroCustom::isNitro;
    }
}

/// Streaks at the screen's edges while the boost burns, with the boost's roar on them.
eng::GameObject& BoostStreaks(eng::Transform& canvas) {
    eng::GameObject& streaks = eng::CreateUiObject("NitroStreaks", canvas).gameObject();
    streaks.GetComponent<eng::RectTransform>()->StretchToParent();
    // Thin lines rushing past along both edges of the screen.
    for (int i = 0; i < 12; ++i) {
        // Even i goes left and odd i right, and i / 2 is the same for both, so the streaks come in
        // mirrored pairs. For i = 7, i / 2 is 3, which gives x = 0.015 and y = 0.2 + 0.33 = 0.53,
        // placed at 0.985 by the right edge. The rows run from 0.2 to 0.75.
        const bool left = i % 2 == 0;
        const float x = 0.015f + 0.012f * static_cast<float>((i / 2) % 3);
        const float y = 0.2f + 0.11f * static_cast<float>(i / 2);
        eng::Image& line = eng::CreateImage("Streak", streaks.transform(), {0.7f, 0.9f, 1.0f, 0.28f});
        line.raycastTarget = false;
        line.sprite = eng::Sprites::RoundedRect(3);
        line.type = eng::ImageType::Sliced;
        line.GetComponent<eng::RectTransform>()->PinTo({left ? x : 1.0f - x, y}, {6, 150});
    }
    auto& roar = streaks.AddComponent<eng::AudioSource>();
    roar.clip = SoundBank::Get().Clip(SoundBank::kNitro);
    // There is no play call here: the roar is set to start by itself with its object, which is why
    // it sits on the streaks that are shown for a boost.
    roar.playOnAwake = true;
    roar.volume = 0.7f;
    streaks.SetActive(false);
    return streaks;
}

void BuildNitro(MainManager& mm, TransformHandler& th, vehicle::MobileControls& drive) {
    eng::Transform& canvas = drive.transform();
    auto& nitro = drive.gameObject().AddComponent<game::NitroCustom>();
    nitro.gas = drive.gas;
    nitro.chaseCamera = th.vehicleCam;

    // The gauge over the button: a bar that empties as the boost burns.
    eng::Image& gauge = Rounded("NitroGauge", canvas, kOverlay, {0.92f, 0.2f}, {190, 30}, {0, 385});
    eng::Image& fill = eng::CreateImage("Fill", gauge.transform(), kCyan);
    fill.raycastTarget = false;
    // The bar empties by its fill amount and not by its width, so its rectangle stays put: 178 by
    // 20 centred in 190 by 30 leaves a rim of 6 at the ends and 5 above and below.
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {178, 20});
    nitro.nosFiller = fill;

    eng::Image& full = Rounded("NitroButton", canvas, {0.2f, 0.55f, 1.0f, 0.85f}, {0.92f, 0.2f}, {190, 110}, {0, 300});
    Caption("Text", full.transform(), "NITRO", 38, eng::Color::White());
    eng::Ref<game::NitroCustom> boost = nitro;
    auto& hold = full.gameObject().AddComponent<game::HoldButton>();
    hold.onDown = [boost] {
        if (boost) boost->onButtonDown();
    };
    hold.onUp = [boost] {
        if (boost) boost->onButtonUp();
    };
    ButtonHotkey::CaptionBelow(full.gameObject(), "SHIFT");
    nitro.nitroBtnFull = full.gameObject();
    // The grey twin has the same anchor, size and offset as the blue button, so swapping the two
    // looks like one button changing state. It has no HoldButton, so holding it starts no boost.
    eng::Image& empty = Rounded("NitroEmpty", canvas, {0.3f, 0.32f, 0.38f, 0.7f}, {0.92f, 0.2f}, {190, 110}, {0, 300});
    Caption("Text", empty.transform(), "EMPTY", 34, {0.75f, 0.78f, 0.85f, 1});
    empty.gameObject().SetActive(false);
    nitro.nitroBtnEmpty = empty.gameObject();

    eng::Image& notice = Rounded("NitroNotification", canvas, kOverlay, {0.5f, 0.5f}, {760, 90}, {0, 160});
    Caption("Text", notice.transform(), "Out of nitro: refill at a nitro station", 34, kGold);
    notice.gameObject().AddComponent<game::HideAfterDelay>().time = 2.5f;
    notice.gameObject().SetActive(false);
    nitro.nitroNotificationPanel = notice.gameObject();

    // Despite the field's name this is a UI object and not a particle system; it goes in the list
    // to be shown with the boost.
    nitro.nitrousParticles.push_back(BoostStreaks(canvas));
    // The second figure is how far behind the body's origin the flames sit: z = -2.2 for the car
    // and -5.6 for a bus.
    AddExhaust(mm.CarTwo.get(), 2.2f);
    for (const auto& bus : mm.Bus) AddExhaust(bus.get(), 5.6f);
}

void BuildBrakeSound(TransformHandler& th, vehicle::MobileControls& drive) {
    eng::GameObject* holder = th.brakeSound.get();
    if (!holder) return;
    auto& sound = holder->AddComponent<eng::AudioSource>();
    sound.clip = SoundBank::Get().Clip(SoundBank::kBrakeSkid);
    sound.playOnAwake = false;
    // Silent twice over, neither started nor audible, until BrakeSoundHandler, which is given the
    // source below, changes that.
    sound.mute = true;
    auto& brake = holder->AddComponent<game::BrakeSoundHandler>();
    brake.camera = th.vehicleCam;
    brake.brakeSound = sound;
    brake.brakeButton = drive.brake;
}

eng::GameObject& BuildSettingsPanel(SensitivityHandler& settings, eng::Transform& panels) {
    eng::GameObject& screen = Backdrop("SettingPanel", panels, {0, 0, 0, 0.85f}, true).gameObject();
    eng::Image& card = Rounded("Card", screen.transform(), kCard, {0.5f, 0.5f}, {1200, 820});
    LabelAt("Title", card.transform(), "SETTINGS", 64, kGold, {0.5f, 1}, {1000, 90}, {0, -70});

    LabelAt("SensitivityCaption", card.transform(), "ROBOT TURNING", 30, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 1}, {700, 44},
            {0, -150});
    // The slider starts from rotationVal, a static value, so a turning speed set earlier in the
    // run shows when the panel is built again.
    eng::Slider& slider = eng::CreateSlider("Sensitivity", card.transform(), {640, 44}, kMinSensitivity, kMaxSensitivity,
                                            SensitivityHandler::rotationVal);
    slider.GetComponent<eng::RectTransform>()->PinTo({0.5f, 1}, {640, 44}, {-60, -210});
    eng::Text& value = LabelAt("SensitivityValue", card.transform(), "", 36, eng::Color::White(), {0.5f, 1}, {140, 50},
                               {340, -210});
    eng::Ref<eng::Text> valueRef = value;
    auto show = [valueRef](float v) {
        if (valueRef) valueRef->text = fmt::format("{:.1f}", v);
    };
    // The label was made empty and the listener runs on a change, so the first value is written by
    // hand. A value of 1.27 shows as 1.3.
    show(SensitivityHandler::rotationVal);
    slider.onValueChanged.AddListener(show);
    settings.SenSlider = slider;

    LabelAt("ControlsCaption", card.transform(), "CAR AND BUS CONTROLS", 30, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 1}, {700, 44},
            {0, -290});
    eng::Ref<SensitivityHandler> self = settings;
    // Turns a member function into a button callback that does nothing once the handler is gone.
    // The inner lambda copies op, because call has returned long before a button is pressed.
    auto call = [self](void (SensitivityHandler::*op)()) {
        return [self, op] {
            if (self) (self.get()->*op)();
        };
    };
    Action("Buttons", card.transform(), "BUTTONS", kBlue, {0.5f, 1}, {300, 90}, {-330, -370},
           call(&SensitivityHandler::OnButtonsControl));
    Action("Wheel", card.transform(), "WHEEL", kBlue, {0.5f, 1}, {300, 90}, {0, -370}, call(&SensitivityHandler::Steer));
    eng::Text& layout = LabelAt("LayoutName", card.transform(), "", 30, kGold, {0.5f, 1}, {1000, 44}, {0, -455});
    eng::Ref<eng::Text> layoutRef = layout;
    Action("Layout", card.transform(), "SWAP SIDES", kOrange, {0.5f, 1}, {300, 90}, {330, -370}, [self, layoutRef] {
        if (!self) return;
        // The layout is changed before its name is read, because controlCounter is taken as the
        // layout now in force. It indexes kLayoutNames, so it must stay between 0 and kLayoutCount
        // - 1.
        self->OnChangeControlsLayout();
        if (layoutRef) layoutRef->text = kLayoutNames[static_cast<size_t>(SensitivityHandler::controlCounter)];
    });
    // The layout named is the one the scene shows until the player swaps.
    layout.text = "Pedals right, steering left";

    LabelAt("Keys", card.transform(),
            "KEYBOARD  W/S or arrows drive  |  A/D steer  |  SPACE handbrake  |  SHIFT nitro  |  R robot", 26,
            eng::Color::White(), {0.5f, 0}, {1120, 40}, {0, 250});
    LabelAt("Pad", card.transform(),
            "GAMEPAD  triggers gas and brake  |  left stick steer  |  A handbrake  |  X nitro", 26, eng::Color::White(),
            {0.5f, 0}, {1120, 40}, {0, 200});
    Action("Close", card.transform(), "CLOSE", kGreen, {0.5f, 0}, {320, 100}, {0, 70},
           call(&SensitivityHandler::SettingClose));
    screen.SetActive(false);
    return screen;
}

eng::GameObject& BuildVideoPanel(SensitivityHandler& settings, eng::Transform& panels) {
    // A card beside the fight, not over it: the player may answer or play on, and it goes by
    // itself (a frozen fight waiting for an answer would also hold the ones who never look).
    // Under the health bars it is about: clear of the minimap on the left and the form
    // buttons on the right; it covers the robot's head for the few seconds it shows.
    eng::Image& card = Rounded("videoPanel", panels, kCard, {0.5f, 1}, {540, 236}, {0, -272});
    LabelAt("Title", card.transform(), "LOW HEALTH", 44, kRed, {0.5f, 1}, {500, 52}, {0, -22});
    LabelAt("Text", card.transform(), fmt::format("Watch a video for +{} health?", SensitivityHandler::kHealthReward), 30,
            eng::Color::White(), {0.5f, 1}, {500, 40}, {0, -80});
    eng::Ref<SensitivityHandler> self = settings;
    // WATCH is 230 wide and centred 122 right of the middle, so it covers 7 to 237, and NO THANKS
    // mirrors it. That leaves 14 units between them and 33 to the card's edge.
    Action("Watch", card.transform(), "WATCH", kGreen, {0.5f, 0}, {230, 76}, {122, 22}, [self] {
        if (self) self->watchVideoForHealth();
    });
    Action("NoThanks", card.transform(), "NO THANKS", kBlue, {0.5f, 0}, {230, 76}, {-122, 22}, [self] {
        if (self) self->dontWatchVideo();
    });
    card.gameObject().AddComponent<game::HideAfterDelay>().time = HealthVideoOffer::kShownSeconds;
    card.gameObject().SetActive(false);
    return card.gameObject();
}

}  // namespace

void BuildDrivingSettings(MainManager& mm, TransformHandler& th) {
    auto* drive = th.carCanvas ? th.carCanvas->GetComponent<vehicle::MobileControls>() : nullptr;
    eng::Transform* panelCanvas = mm.pausePanel ? mm.pausePanel->transform().parent() : nullptr;
    // Stops before anything is added. The use of mm.pausePanel further down without a test relies
    // on this, since panelCanvas is set only if the pause panel exists.
    if (!drive || !panelCanvas) return;
    eng::Transform& panels = *panelCanvas;

    BuildNitro(mm, th, *drive);
    BuildBrakeSound(th, *drive);

    auto& settings = mm.gameObject().AddComponent<SensitivityHandler>();
    mm.healthChecker = settings;
    if (mm.Robot) settings.player = mm.Robot->GetComponent<character::ThirdPersonController>();
    settings.raceBtnRect = RectOf(drive->gas);
    settings.brakeBtnRect = RectOf(drive->brake);
    settings.leftTurnRect = RectOf(drive->steerLeft);
    settings.rightTurnRect = RectOf(drive->steerRight);
    settings.steeringWheelRect = RectOf(drive->steeringWheel);
    settings.SettingPanel = BuildSettingsPanel(settings, panels);
    settings.videoPanel = BuildVideoPanel(settings, panels);

    // Without a child called Card the pause panel gets no SETTINGS button, though the settings
    // panel itself is still built.
    if (eng::Transform* card = mm.pausePanel->transform().Find("Card")) {
        eng::Ref<SensitivityHandler> self = settings;
        Action("Settings", *card, "SETTINGS", kOrange, {0.5f, 0.5f}, {400, 100}, {0, -110}, [self] {
            if (self) self->SettingButton();
        });
    }

    auto& offer = mm.gameObject().AddComponent<HealthVideoOffer>();
    offer.videoPanel = settings.videoPanel;
    offer.fullHealth = LevelTuning::kPlayerHealth;
    // The list takes the panels as they stand now, so each must be built before this line;
    // SettingPanel is ready because it was stored just above.
    offer.blockers = {mm.pausePanel, mm.CompletedPanel, mm.failedPanel, mm.objectivePanel, mm.TutorialLevel,
                      settings.SettingPanel};
}

}  // namespace content
