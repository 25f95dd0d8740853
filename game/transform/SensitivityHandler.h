// The level's settings panel: how fast the robot turns, which on-screen controls steer the car
// and bus (buttons or a wheel), which hand the pedals sit under, and the offer of a video for
// health. The sensitivity and the layout last for the run of the app, not across restarts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class RectTransform;
class Slider;
}  // namespace eng

namespace character {
class ThirdPersonController;
}

namespace game {

class SensitivityHandler final : public eng::Behaviour {
public:
    /// Last chosen sensitivity; every level starts with it. Default 2.
    static inline float rotationVal = 2.0f;
    /// Index of the last chosen control layout, 0..3. Default 0.
    static inline int controlCounter = 0;
    static constexpr int kLayoutCount = 4;
    /// The vehicle package's input modes the game uses.
    static constexpr int kButtonsMode = 0, kWheelMode = 2;
    /// Health the video pays.
    static constexpr int kHealthReward = 80;

    eng::Ref<eng::Slider> SenSlider;
    eng::Ref<eng::GameObject> SettingPanel;
    eng::Ref<character::ThirdPersonController> player;
    eng::Ref<eng::RectTransform> steeringWheelRect, raceBtnRect, brakeBtnRect, leftTurnRect, rightTurnRect;
    eng::Vec2 sw_Anchors_Right{0.86f, 0.25f}, sw_Anchors_Left{0.14f, 0.25f};
    eng::Vec2 raceBtn_Anchor_Right{0.92f, 0.2f}, raceBtn_Anchor_Left{0.08f, 0.2f};
    eng::Vec2 brakeBtn_Anchor_Right{0.8f, 0.15f}, brakeBtn_Anchor_Left{0.2f, 0.15f};
    eng::Vec2 leftTurn_Anchor_Right{0.8f, 0.18f}, leftTurn_Anchor_Left{0.07f, 0.18f};
    eng::Vec2 rightTurn_Anchor_Right{0.93f, 0.18f}, rightTurn_Anchor_Left{0.2f, 0.18f};
    eng::Ref<eng::GameObject> videoPanel;
    /// Shown for a moment when no video can be played for the health offer; optional.
    eng::Ref<eng::GameObject> noVideoNotice;
    bool isHealthGiven = true;

    void Start() override;
    const eng::OpTable& Ops() const override;

    void SettingButton();
    void SettingClose();
    void Steer();
    void OnButtonsControl();
    void OnChangeControlsLayout();
    void HandleSensitivity(float value);

    void SetTouchControlsForRightHand();
    void SetSteeringControlForRightHand();
    void SetTouchControlsForLeftHand();
    void SetSteeringControlForLeftHand();

    void watchVideoForHealth();
    void GiveHealthReward();
    void dontWatchVideo();
    void CheckHealth() {}

private:
    void ApplyLayout(int counter);
};

}  // namespace game
