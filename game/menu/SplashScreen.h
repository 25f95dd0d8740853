// The splash screen: a loading bar fills under changing status lines, then the menu loads.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class SplashScreen final : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> loadingSlider;  ///< the bar; its range is content (0..1 usually)
    eng::Ref<eng::Text> loadingText;      ///< status line under the bar
    float fillerSpeed = 1.0f;             ///< bar units filled per second (scaled time); default 1
    bool startLoading = false;            ///< the bar is filling

    void OnEnable() override;
    void Update() override;

private:
    eng::Routine Loading();
    void SetStatus(const char* text);
};

}  // namespace game
