// The career progress bar of the menu: the share of career levels done, as "25%" and a 0..100 bar.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class ModesProgressManager final : public eng::Behaviour {
public:
    eng::Ref<eng::Text> progressPercentageText;
    eng::Ref<eng::Slider> progressSlider;  ///< range 0..100
    bool isCareerMode = false;             ///< only then does it show anything
    bool isGunShootingMode = false;        ///< kept with the content; nothing reads it
    int totalLevels = 0;                   ///< levels of the career; must not be 0
    float progress = 0.0f;                 ///< last computed percentage

    void OnEnable() override { UpdateProgressStatus(); }
    void UpdateProgressStatus();
};

}  // namespace game
