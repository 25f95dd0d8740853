// Makes plain which of the two bars of the level HUD is at risk. HEALTH is the player's one life,
// shared by every body: hits on the robot, the car or a bus all take it, and at zero the level
// fails. VEHICLE only falls under enemy cars' lasers. So HEALTH is lit and VEHICLE dimmed, a bar
// that is losing points flashes and the other dims, a line under the bars says what hits cost in
// the form being played, and the failure card names the body that went down.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "game/transform/PlayerState.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

namespace content {

class HealthBarsFocus final : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> healthBar, vehicleBar;
    eng::Ref<eng::Text> healthCaption, vehicleCaption;
    eng::Ref<eng::Text> formHint;    ///< the line under the bars; optional
    eng::Ref<eng::Text> failedHint;  ///< the failure card's line; optional
    float flashSeconds = 1.5f;       ///< how long a bar flashes after it last lost points; default 1.5
    float dimAlpha = 0.35f;          ///< opacity of the bar not at risk; default 0.35

    /// Whether the HUD shows the bar as the one at risk this frame.
    bool healthAtRisk() const { return !vehicleDraining() || healthDraining(); }
    bool vehicleAtRisk() const { return vehicleDraining(); }
    bool healthDraining() const { return healthFlash_ > 0.0f; }
    bool vehicleDraining() const { return vehicleFlash_ > 0.0f; }

    /// What the line under the bars says in each form ("" hides it), and the failure line.
    static std::string HintFor(game::playerstate form);
    static std::string FailedLineFor(game::playerstate form, bool vehicleWrecked);

    void Start() override;
    void Update() override;

private:
    struct Paint {
        eng::Ref<eng::Image> image;
        eng::Color color;
    };
    void Style(const eng::Ref<eng::Slider>& bar, const eng::Ref<eng::Text>& caption, bool atRisk, bool flashing,
               const std::vector<Paint>& paints, eng::Color captionColor);

    float lastHealth_ = 0.0f, lastVehicle_ = 0.0f;
    float healthFlash_ = 0.0f, vehicleFlash_ = 0.0f;
    std::vector<Paint> healthPaint_, vehiclePaint_;
    eng::Color healthCaptionColor_, vehicleCaptionColor_;
};

}  // namespace content
