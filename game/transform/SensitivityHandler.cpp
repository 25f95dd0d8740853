/*
 * Pushes the panel's choices into the systems that use them: the sensitivity into the robot's
 * controller, the layout into control anchors and the shared vehicle input mode. Calls come in by
 * name through Ops, or from the slider through the listener that Start adds. The sensitivity and
 * the layout index are static, so a new level's handler finds the values the last one left. The
 * video offer is a separate path: its handlers here put the time scale back to 1 when it is
 * declined, cannot be met or is rewarded.
 */
#include "game/transform/SensitivityHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/levelflow/MainManager.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/vehicle/VehicleSettings.h"

#include <cmath>

namespace game {
namespace {

/// Pins a control to one point of the screen (both anchors on it), keeping its size.
void PinAt(const eng::Ref<eng::RectTransform>& rect, eng::Vec2 point) {
    // An unassigned control is skipped, so a scene may wire only some of them.
    if (eng::RectTransform* r = rect.get()) {
        r->anchorMin = point;
        r->anchorMax = point;
    }
}

void SetInputMode(int mode) { vehicle::VehicleSettings::Instance().SetMobileInputMode(mode); }

}  // namespace

const eng::OpTable& SensitivityHandler::Ops() const {
    // Built on the first call and shared by all instances. A renamed method must keep its string
    // here, or calls by the old name no longer find it.
    static const eng::OpTable table{
        eng::Op("SettingButton", &SensitivityHandler::SettingButton),
        eng::Op("SettingClose", &SensitivityHandler::SettingClose),
        eng::Op("Steer", &SensitivityHandler::Steer),
        eng::Op("OnButtonsControl", &SensitivityHandler::OnButtonsControl),
        eng::Op("OnChangeControlsLayout", &SensitivityHandler::OnChangeControlsLayout),
        eng::Op("watchVideoForHealth", &SensitivityHandler::watchVideoForHealth),
        eng::Op("GiveHealthReward", &SensitivityHandler::GiveHealthReward),
        eng::Op("dontWatchVideo", &SensitivityHandler::dontWatchVideo),
        eng::Op("CheckHealth", &SensitivityHandler::CheckHealth),
    };
    return table;
}

void SensitivityHandler::Start() {
    // Gives this level's controller the kept value at once, without waiting for the slider to be
    // touched.
    if (player) player->freeRotationSpeed = rotationVal;
    if (eng::Slider* slider = SenSlider.get()) {
        // Placed silently and before the listener exists, so setting up the slider does not run
        // HandleSensitivity.
        slider->SetValueWithoutNotify(rotationVal);
        slider->onValueChanged.AddListener([self = eng::Ref<SensitivityHandler>(this)](float v) {
            if (self) self->HandleSensitivity(v);
        });
    }
}

void SensitivityHandler::HandleSensitivity(float value) {
    // A slider only hands out values in its range; anything else (a script, a bad setting)
    // must not make the robot spin without end or freeze.
    if (!std::isfinite(value)) {
        // Returns before the controller or rotationVal is touched, so the last finite value stays
        // in force.
        eng::Log::Warn("SensitivityHandler: ignoring a sensitivity that is not a number");
        return;
    }
    if (player) player->freeRotationSpeed = value;
    // Stored even without a player, so the next Start still picks it up.
    rotationVal = value;
    eng::Log::Debug("value");
}

void SensitivityHandler::SettingButton() {
    if (SettingPanel) SettingPanel->SetActive(true);
}

void SensitivityHandler::SettingClose() {
    if (SettingPanel) SettingPanel->SetActive(false);
}

// Changes the input mode only: no control moves and controlCounter stays, so the next layout
// change steps on from the old index.
void SensitivityHandler::Steer() { SetInputMode(kWheelMode); }

void SensitivityHandler::OnButtonsControl() {
    eng::Log::Info("Car Buttons Clicked");
    SetInputMode(kButtonsMode);
}

void SensitivityHandler::OnChangeControlsLayout() {
    // Steps first, then wraps: 0 becomes 1, while 3 becomes 4, exceeds 3 and returns to 0.
    ++controlCounter;
    if (controlCounter > kLayoutCount - 1) controlCounter = 0;
    ApplyLayout(controlCounter);
}

void SensitivityHandler::ApplyLayout(int counter) {
    // Even indexes are buttons, odd ones the wheel; 0 and 1 put the pedals right, 2 and 3 left. A
    // new case needs kLayoutCount raised with it.
    switch (counter) {
        case 0: SetTouchControlsForRightHand(); break;
        case 1: SetSteeringControlForRightHand(); break;
        case 2: SetTouchControlsForLeftHand(); break;
        case 3: SetSteeringControlForLeftHand(); break;
        default: break;
    }
}

void SensitivityHandler::SetTouchControlsForRightHand() {
    PinAt(raceBtnRect, raceBtn_Anchor_Right);
    PinAt(brakeBtnRect, brakeBtn_Anchor_Right);
    // Both turn buttons move as a pair to the side away from the pedals, with left turn still left
    // of right turn: 0.07 and 0.2 here, 0.8 and 0.93 in the left-hand layout.
    PinAt(leftTurnRect, leftTurn_Anchor_Left);
    PinAt(rightTurnRect, rightTurn_Anchor_Left);
    SetInputMode(kButtonsMode);
}

void SensitivityHandler::SetSteeringControlForRightHand() {
    PinAt(raceBtnRect, raceBtn_Anchor_Right);
    PinAt(brakeBtnRect, brakeBtn_Anchor_Right);
    PinAt(steeringWheelRect, sw_Anchors_Left);
    SetInputMode(kWheelMode);
}

void SensitivityHandler::SetTouchControlsForLeftHand() {
    PinAt(raceBtnRect, raceBtn_Anchor_Left);
    PinAt(brakeBtnRect, brakeBtn_Anchor_Left);
    PinAt(leftTurnRect, leftTurn_Anchor_Right);
    PinAt(rightTurnRect, rightTurn_Anchor_Right);
    SetInputMode(kButtonsMode);
}

void SensitivityHandler::SetSteeringControlForLeftHand() {
    PinAt(raceBtnRect, raceBtn_Anchor_Left);
    PinAt(brakeBtnRect, brakeBtn_Anchor_Left);
    PinAt(steeringWheelRect, sw_Anchors_Right);
    SetInputMode(kWheelMode);
}

void SensitivityHandler::watchVideoForHealth() {
    if (videoPanel) videoPanel->SetActive(false);
    AdsManager* ads = AdsManager::instance;
    // The offer paused the game; with no video to show, nothing would ever resume it.
    if (!ads || !(ads->isNimboRewardedVideoAvailable() || ads->isQuarraRewardedAvailable)) {
        eng::Log::Info("SensitivityHandler: no video to show for health; play goes on");
        if (noVideoNotice) noVideoNotice->SetActive(true);
        eng::Time::timeScale = 1.0f;
        return;
    }
    // The time scale is not changed on this path; GiveHealthReward restores it when the callback
    // runs. The reference is tested first, in case the handler has gone by then.
    ads->ShowRewardedNimboPriority([self = eng::Ref<SensitivityHandler>(this)] {
        if (self) self->GiveHealthReward();
    });
}

void SensitivityHandler::GiveHealthReward() {
    // Done before the manager is looked up, so play resumes even when there is nobody to heal.
    eng::Time::timeScale = 1.0f;
    if (MainManager* mm = MainManager::instance) {
        mm->RaiseHealth(kHealthReward);
        mm->updatedplayerhealth();
    }
    isHealthGiven = false;
}

void SensitivityHandler::dontWatchVideo() {
    if (videoPanel) videoPanel->SetActive(false);
    eng::Time::timeScale = 1.0f;
}

}  // namespace game
