/*
 * Moves control between car and robot by flipping both sides in one call, so that one side is on
 * while the other is off. The car is assumed active at the start, and nothing is touched until the
 * first switch.
 */
#include "content/garage/GarageSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "packages/character/CharacterInput.h"
#include "packages/vehicle/CarController.h"
#include "packages/weapons/WeaponController.h"

namespace content::garage {

void GarageSwitch::Update() {
    if (!switchKey.empty() && eng::Input::GetKeyDown(switchKey)) SetDriving(!driving_);
}

void GarageSwitch::SetDriving(bool driving) {
    driving_ = driving;
    if (car) car->canControl = driving;
    if (carGun) carGun->fireButton = driving ? "Fire1" : "";
    if (carCamera) carCamera->SetEnabled(driving);
    if (carControls) carControls->SetActive(driving);
    // Without the robot's playground there is nothing to hand over to.
    if (!robotInput || !robotCamera) {
        // A refused hand-over calls itself once with true to give the car everything back. That
        // second call also ends at the return below, so the recursion stops there.
        if (!driving) SetDriving(true);
        return;
    }
    robotInput->SetEnabled(!driving);
    robotCamera->SetEnabled(!driving);
}

}  // namespace content::garage
