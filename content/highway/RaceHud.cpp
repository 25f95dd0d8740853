/*
 * Shows a running race's figures and bonus pop-ups, and sets up the touch driving controls with
 * them. BuildRaceHud creates the labels, stores references to them in a RaceHud component and
 * hides those that must not show yet. From then on Update pulls the figures from the racer and
 * rewrites the labels, doing nothing once the racer is gone. Popup writes into a fixed ring of
 * labels, and Update ages and hides them; the two share popupAge_, which runs parallel to popups
 * by index.
 */
#include "content/highway/RaceHud.h"

#include "content/uikit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/vehicle/HighwayVehicleSettings.h"
#include "packages/vehicle/MobileControls.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace content::highway {
namespace {

using namespace UiKit;

// Rounds up, so 0:00 appears once no time is left and not during the last second: 59.2 gives 60
// and reads "1:00", 9.1 reads "0:10". Negative times are held at zero.
std::string Clock(float seconds) {
    const int s = static_cast<int>(std::ceil(std::max(0.0f, seconds)));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
    return buf;
}

}  // namespace

void RaceHud::Popup(const std::string& text) {
    if (popups.empty()) return;
    // The huge starting age marks a new slot as long expired, so a label that has not been used
    // yet is not moved as if it were showing.
    popupAge_.resize(popups.size(), 1e9f);
    // The older pop-ups move down a row so the newest reads first.
    for (size_t i = 0; i < popups.size(); ++i) {
        // Expired labels stay where they are. One that is still showing steps from 170 to 108,
        // then to 46, as newer ones arrive.
        if (eng::Text* t = popups[i].get(); t && popupAge_[i] < popupSeconds) {
            auto* rt = t->GetComponent<eng::RectTransform>();
            rt->anchoredPosition.y -= 62.0f;
        }
    }
    // Takes the slots in turn. With four labels the fifth pop-up reuses slot 0, the oldest, even
    // if its time is not up.
    const size_t at = nextPopup_++ % popups.size();
    if (eng::Text* t = popups[at].get()) {
        t->text = text;
        // The slot may have been pushed down during its last showing, so it has to go back to the
        // top row.
        t->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 170};
        t->gameObject().SetActive(true);
    }
    popupAge_[at] = 0.0f;
}

void RaceHud::Update() {
    const ::highway::HighwayRacer* r = racer.get();
    if (!r) return;
    const auto& s = r->score();
    if (eng::Text* t = score.get()) t->text = std::to_string(s.points());
    if (eng::Text* t = distance.get()) t->text = std::to_string(static_cast<int>(s.metres())) + " m";
    if (eng::Text* t = clock.get()) {
        t->text = Clock(r->timeLeft());
        t->color = r->timeLeft() < 10.0f ? kRed : eng::Color::White();
    }
    if (eng::Text* t = speed.get()) t->text = std::to_string(static_cast<int>(std::lround(r->kmh())));
    if (eng::Image* h = healthFill.get()) {
        // A maximum of zero gives an empty bar instead of a division by zero. The colour limits
        // are strict: a share of exactly 0.5 is already kAccent, and exactly 0.25 is kRed.
        const float share = r->maxHealth > 0 ? static_cast<float>(r->health()) / static_cast<float>(r->maxHealth) : 0.0f;
        h->SetFillAmount(share);
        h->color = share > 0.5f ? kGreen : share > 0.25f ? kAccent : kRed;
    }
    if (eng::Text* t = countDown.get()) {
        const bool counting = r->phase() == ::highway::RunPhase::CountDown;
        // "GO!" lasts for the first 25 metres, not for a set time, so a car that has not moved off
        // keeps it on screen.
        const bool go = r->phase() == ::highway::RunPhase::Running && r->score().metres() < 25.0f;
        t->gameObject().SetActive(counting || go);
        t->text = counting ? std::to_string(static_cast<int>(std::ceil(r->countDownLeft()))) : "GO!";
    }
    if (eng::Text* t = combo.get()) {
        const int c = s.combo();
        t->gameObject().SetActive(c > 1);
        t->text = "COMBO x" + std::to_string(c);
    }
    // Repeated from Popup because Update can run before the first pop-up, when popupAge_ is still
    // empty.
    popupAge_.resize(popups.size(), 1e9f);
    for (size_t i = 0; i < popups.size(); ++i) {
        popupAge_[i] += eng::Time::deltaTime;
        if (eng::Text* t = popups[i].get(); t && t->gameObject().activeSelf() && popupAge_[i] >= popupSeconds)
            t->gameObject().SetActive(false);
    }
}

RaceHud& BuildRaceHud(::highway::HighwayRacer& racer) {
    eng::Canvas& canvas = eng::CreateCanvas("RaceHud", 5);
    eng::Transform& hud = canvas.transform();
    auto& h = canvas.gameObject().AddComponent<RaceHud>();
    h.racer = racer;

    // Whatever hangs from the top edge subtracts kBannerBand from its y, so the panels and the
    // combo label shift down together.
    eng::Image& left = Rounded("ScorePanel", hud, kOverlay, {0, 1}, {400, 170}, {40, -30 - kBannerBand});
    LabelAt("ScoreCaption", left.transform(), "SCORE", 26, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 1}, {380, 34}, {0, -26});
    h.score = &LabelAt("Score", left.transform(), "0", 64, eng::Color::White(), {0.5f, 0.5f}, {380, 70}, {0, 4});
    h.distance = &LabelAt("Distance", left.transform(), "0 m", 32, kCyan, {0.5f, 0}, {380, 40}, {0, 26});

    eng::Image& mid = Rounded("ClockPanel", hud, kOverlay, {0.5f, 1}, {260, 130}, {0, -30 - kBannerBand});
    LabelAt("ClockCaption", mid.transform(), "TIME", 24, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 1}, {240, 30}, {0, -22});
    h.clock = &LabelAt("Clock", mid.transform(), "1:00", 60, eng::Color::White(), {0.5f, 1}, {240, 70}, {0, -50});

    eng::Image& right = Rounded("SpeedPanel", hud, kOverlay, {1, 1}, {300, 190}, {-40, -30 - kBannerBand});
    h.speed = &LabelAt("Speed", right.transform(), "0", 72, eng::Color::White(), {0.5f, 1}, {280, 80}, {0, -50});
    LabelAt("Unit", right.transform(), "km/h", 26, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 1}, {280, 30}, {0, -120});
    eng::Image& bar = Rounded("HealthBar", right.transform(), {0.1f, 0.1f, 0.12f, 0.9f}, {0.5f, 0}, {250, 24}, {0, 18});
    eng::Image& fill = eng::CreateImage("Fill", bar.transform(), kGreen);
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.raycastTarget = false;
    // The fill is 4 units smaller than the bar each way, which leaves a rim of 2 units around it.
    fill.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.5f}, {246, 20});
    h.healthFill = &fill;

    h.countDown = &LabelAt("CountDown", hud, "3", 200, kGold, {0.5f, 0.5f}, {600, 240}, {0, 120});
    h.combo = &LabelAt("Combo", hud, "COMBO x2", 44, kCyan, {0.5f, 1}, {500, 60}, {0, -170 - kBannerBand});
    h.combo->gameObject().SetActive(false);
    // The number of labels made here is the length of Popup's ring.
    for (int i = 0; i < 4; ++i) {
        eng::Text& t = LabelAt("Popup" + std::to_string(i), hud, "", 50, kGold, {0.5f, 0.5f}, {900, 64}, {0, 170});
        t.gameObject().SetActive(false);
        h.popups.emplace_back(&t);
    }

    // The pedals and steering of the highway copy of the driving, reading its own settings.
    vehicle::MobileControls& controls = vehicle::MobileControls::Create("RaceControls");
    // Points at the same settings object the steering button below changes, so the mode is held in
    // one place.
    controls.gameObject().AddComponent<vehicle::VehicleSettingsSource>().settings = &vehicle::HighwayVehicleSettings().controls;
    // Switches the steering between the two buttons and the wheel; the label names the other one.
    auto label = std::make_shared<eng::Ref<eng::Text>>();
    auto labelFor = [] {
        return vehicle::HighwayVehicleSettings().controls.mobileInputMode == vehicle::MobileInputMode::SteeringWheel ? "BUTTONS" : "WHEEL";
    };
    // The callback is made before the button and its label exist, so it captures a shared handle
    // that is filled in once Action returns.
    eng::Button& steer = Action("SteerModeButton", hud, labelFor(), kBlue, {0, 0}, {200, 80}, {130, 460}, [label, labelFor] {
        auto& mode = vehicle::HighwayVehicleSettings().controls.mobileInputMode;
        mode = mode == vehicle::MobileInputMode::SteeringWheel ? vehicle::MobileInputMode::Buttons : vehicle::MobileInputMode::SteeringWheel;
        if (eng::Text* t = label->get()) t->text = labelFor();
    });
    *label = steer.gameObject().GetComponentInChildren<eng::Text>();
    return h;
}

}  // namespace content::highway
