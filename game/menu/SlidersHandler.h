// The drive-time reward ladder of the level: a bar fills with game time while its object (the
// driving HUD) is shown, and five time goals pay coins or diamonds through the level manager,
// each announcing the next goal in the objective text.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace tween {
class UiPanelAnimation;
}  // namespace tween

namespace game {

class SlidersHandler final : public eng::Behaviour {
public:
    /// Seconds after the object is shown before the bar counts, and before the goal is shown.
    static constexpr float kEnableDelay = 5.0f;
    static constexpr float kAssignDelay = 6.0f;

    eng::Ref<eng::Slider> rewardSlider;             ///< counted seconds; its maximum must reach the last goal
    std::vector<float> rewardTime;                  ///< goal times in seconds, in order
    std::vector<eng::Ref<tween::UiPanelAnimation>> rewardGA;  ///< one pulsing marker per goal; a paid goal's is switched off
    eng::Ref<eng::GameObject> objectivePanel, textObj;
    eng::Ref<eng::Text> objectiveText;
    eng::Ref<eng::Slider> Sec15Slider, Min2Slider, Min3Slider;  ///< further bars, hidden and zeroed
    bool isRewardSlider = false;
    int rewardCounter = 0;
    int timeCounter = 0;
    std::string str;                                ///< the last goal text shown
    bool is15SecSlider = false, is2MinSlider = false, is3MinSlider = false;
    float timeForNextMission = 0.0f;                ///< read by no step; kept for the content

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    const eng::OpTable& Ops() const override;

    void EnableRewardSlider();
    void AssignMissionForReward();
    void AssignReward(int goal);
    void ClaimReward(int goal);
    void ResetStats();

    /// Goal text of each goal (two spaces after "get"), and the text set as it is paid.
    static std::string GoalText(int goal);
    static std::string PaidText(int goal);
};

}  // namespace game
