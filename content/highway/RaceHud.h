// The race's head-up display: score, distance and the clock at the top, speed and the car's
// health on the right, the count-down in the middle, bonus pop-ups as they are paid, the driving
// controls (steer buttons or the wheel, with a switch between them) and a pause button.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace highway {
class HighwayRacer;
}

namespace content::highway {

class RaceHud final : public eng::Behaviour {
public:
    eng::Ref<::highway::HighwayRacer> racer;
    eng::Ref<eng::Text> score, distance, clock, speed, countDown, combo;
    eng::Ref<eng::Image> healthFill;
    std::vector<eng::Ref<eng::Text>> popups;  ///< reused in turn, newest on top
    float popupSeconds = 1.4f;                ///< how long a pop-up shows; default 1.4

    /// Shows a bonus pop-up ("NEAR MISS x2 +300").
    void Popup(const std::string& text);

    void Update() override;

private:
    std::vector<float> popupAge_;
    size_t nextPopup_ = 0;
};

/// Builds the HUD canvas and the driving controls for `racer`; returns the HUD.
RaceHud& BuildRaceHud(::highway::HighwayRacer& racer);

}  // namespace content::highway
