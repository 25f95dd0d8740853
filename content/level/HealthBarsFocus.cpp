/*
 * Watches two HUD sliders for falling values and recolours them each frame. Start records the
 * images' colours; Update compares each value with the last one seen, restarts or runs down a
 * flash timer, then styles both bars from those timers. Opacity is computed from the recorded
 * colours, so dimming does not build up from frame to frame.
 */
#include "content/level/HealthBarsFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformHandler.h"

#include <cmath>

namespace content {
namespace {

const eng::Color kFlash{1.0f, 0.38f, 0.32f, 1.0f};
const eng::Color kLit{1.0f, 0.86f, 0.3f, 1.0f};
constexpr float kFlashHz = 4.0f;

// Without a TransformHandler the form counts as robot, for which HintFor hides the line.
game::playerstate CurrentForm() {
    const game::TransformHandler* th = game::TransformHandler::instance;
    return th ? th->currentState : game::playerstate::robot;
}

}  // namespace

std::string HealthBarsFocus::HintFor(game::playerstate form) {
    switch (form) {
        case game::playerstate::car: return "Hits on your car cost HEALTH";
        case game::playerstate::bus: return "Hits on your bus cost HEALTH";
        case game::playerstate::robot: return "";
        default: return "Hits cost HEALTH";
    }
}

std::string HealthBarsFocus::FailedLineFor(game::playerstate form, bool vehicleWrecked) {
    // A wrecked vehicle decides the line before the form is looked at.
    if (vehicleWrecked) return "Your VEHICLE bar ran out. Try again?";
    switch (form) {
        case game::playerstate::car: return "Your car ran out of HEALTH. Try again?";
        case game::playerstate::bus: return "Your bus ran out of HEALTH. Try again?";
        case game::playerstate::robot: return "Your robot went down. Try again?";
        default: return "You ran out of HEALTH. Try again?";
    }
}

void HealthBarsFocus::Start() {
    // Has to run before the first Style call, which overwrites these colours.
    auto remember = [](const eng::Ref<eng::Slider>& bar, std::vector<Paint>& out) {
        if (!bar) return;
        for (eng::Image* img : bar->gameObject().GetComponentsInChildren<eng::Image>(true)) out.push_back({img, img->color});
    };
    remember(healthBar, healthPaint_);
    remember(vehicleBar, vehiclePaint_);
    if (healthCaption) healthCaptionColor_ = healthCaption->color;
    if (vehicleCaption) vehicleCaptionColor_ = vehicleCaption->color;
    // Seeds the comparison, so a loss between Start and the first Update already flashes.
    lastHealth_ = healthBar ? healthBar->value() : 0.0f;
    lastVehicle_ = vehicleBar ? vehicleBar->value() : 0.0f;
}

void HealthBarsFocus::Update() {
    const float dt = eng::Time::deltaTime;
    auto watch = [&](const eng::Ref<eng::Slider>& bar, float& last, float& flash) {
        flash = std::max(0.0f, flash - dt);
        if (!bar) return;
        // The margin keeps rounding errors from counting as damage. The timer was run down just
        // before, so a new loss restarts the full flashSeconds.
        if (bar->value() < last - 1e-3f) flash = flashSeconds;
        last = bar->value();
    };
    watch(healthBar, lastHealth_, healthFlash_);
    watch(vehicleBar, lastVehicle_, vehicleFlash_);
    // Both timers are current by now, so HEALTH dims in the same frame in which VEHICLE starts to
    // drain. If both drain, both stay bright.
    Style(healthBar, healthCaption, healthAtRisk(), healthDraining(), healthPaint_, healthCaptionColor_);
    Style(vehicleBar, vehicleCaption, vehicleAtRisk(), vehicleDraining(), vehiclePaint_, vehicleCaptionColor_);

    const game::playerstate form = CurrentForm();
    if (formHint) {
        const std::string hint = HintFor(form);
        formHint->text = hint;
        formHint->gameObject().SetActive(!hint.empty());
        formHint->color = healthDraining() ? kFlash : kLit;
    }
    // Worded while the card is hidden, so it names the body that was played when it fell.
    if (failedHint && !failedHint->gameObject().activeInHierarchy()) {
        const game::MainManager* mm = game::MainManager::instance;
        failedHint->text = FailedLineFor(form, mm && mm->carHealth <= 0.0f);
    }
}

void HealthBarsFocus::Style(const eng::Ref<eng::Slider>& bar, const eng::Ref<eng::Text>& caption, bool atRisk,
                            bool flashing, const std::vector<Paint>& paints, eng::Color captionColor) {
    if (!bar) return;
    const float alpha = atRisk ? 1.0f : dimAlpha;
    // At 4 Hz a cycle lasts 0.25 s and is red for its first half: time 10.1 gives 40.4, fraction
    // 0.4, on; time 10.2 gives 40.8, fraction 0.8, off.
    const bool flashOn = flashing && std::fmod(static_cast<float>(eng::Time::time) * kFlashHz, 1.0f) < 0.5f;
    const eng::Image* fill = bar->fillRect ? bar->fillRect->GetComponent<eng::Image>() : nullptr;
    for (const Paint& p : paints) {
        eng::Image* img = p.image.get();
        if (!img) continue;
        eng::Color c = (flashOn && img == fill) ? kFlash : p.color;
        // An image recorded at alpha 0.5 dims to 0.175, not to 0.35.
        c.a = p.color.a * alpha;
        img->color = c;
    }
    if (caption) {
        // Tests flashing, not flashOn, so the caption stays red for the whole flash while the fill
        // blinks.
        eng::Color c = flashing ? kFlash : atRisk ? kLit : captionColor;
        c.a = captionColor.a * alpha;
        caption->color = c;
    }
}

}  // namespace content
