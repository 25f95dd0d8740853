/*
 * Turns a press of the button or key into a boost that runs until release, an empty gauge or the
 * canvas being disabled. StartBoost and EndBoost form a pair guarded by isUsingNitro, with the
 * boosted car remembered in between. Update polls the key first, then drains the gauge by frame
 * time.
 */
#include "game/transform/NitroCustom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

void NitroCustom::Awake() {
    if (!instance) instance = this;
}

// isNitro is static and outlives any one object, so a new canvas starts by clearing it.
void NitroCustom::Start() { isNitro = false; }

void NitroCustom::OnDisable() {
    // The canvas goes when the player leaves the vehicle: a boost held then must not stay on
    // the parked car, nor its torque be taken off twice later.
    nitroKey.held = false;
    EndBoost();
}

void NitroCustom::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Without a gauge the stock reads as zero, so no boost can start.
float NitroCustom::stock() const { return nosFiller ? nosFiller->fillAmount : 0.0f; }

void NitroCustom::onButtonDown() {
    if (isUsingNitro || stock() <= 0.0f) return;
    StartBoost();
}

void NitroCustom::onButtonUp() { EndBoost(); }

void NitroCustom::StartBoost() {
    isUsingNitro = true;
    if (gas) gas->Hold(true);
    vehicle::CarController* car = nullptr;
    if (vehicle::VehicleCamera* cam = chaseCamera.get()) {
        cam->chaseFovMin = kBoostFovMin;
        cam->chaseFovMax = kBoostFovMax;
        if (eng::Transform* t = cam->target()) car = t->gameObject().GetComponent<vehicle::CarController>();
    }
    boosted_ = car;
    if (car) {
        car->brakeTorque += kExtraBrakeTorque;
        car->engineTorque += kExtraEngineTorque;
        car->currentSpeed = kBoostSpeedValue;
    }
    isNitro = true;
    for (auto& fx : nitrousParticles)
        if (fx) fx->SetActive(true);
}

void NitroCustom::EndBoost() {
    // When the gauge runs out with the button still held, the later release ends up here again and
    // must not subtract the torque twice.
    if (!isUsingNitro) return;
    isUsingNitro = false;
    if (gas) gas->Hold(false);
    if (vehicle::VehicleCamera* cam = chaseCamera.get()) {
        cam->chaseFovMin = kNormalFovMin;
        cam->chaseFovMax = kNormalFovMax;
    }
    // Uses the remembered car, as the camera's target may have changed since: an engine torque of
    // 2000 went up to 7000 and comes back to 2000 on that same car.
    if (vehicle::CarController* car = boosted_.get()) {
        car->brakeTorque -= kExtraBrakeTorque;
        car->engineTorque -= kExtraEngineTorque;
        car->currentSpeed = kNormalSpeedValue;
    }
    boosted_ = nullptr;
    isNitro = false;
    for (auto& fx : nitrousParticles)
        if (fx) fx->SetActive(false);
}

void NitroCustom::Update() {
    nitroKey.Poll([this] { onButtonDown(); }, [this] { onButtonUp(); });
    if (!isUsingNitro) return;
    if (!nosFiller) return;
    // At 0.04 a second, half a gauge lasts 12.5 s.
    const float left = nosFiller->fillAmount - kDrainPerSecond * eng::Time::deltaTime;
    if (left > 0.0f) {
        nosFiller->SetFillAmount(left);
        return;
    }
    nosFiller->SetFillAmount(0.0f);
    if (nitroBtnFull) nitroBtnFull->SetActive(false);
    if (nitroBtnEmpty) nitroBtnEmpty->SetActive(true);
    EndBoost();
    if (nitroNotificationPanel) nitroNotificationPanel->SetActive(true);
}

}  // namespace game
