/*
 * Turns the shift key into a boost that is applied once on press and undone once on release or
 * disable. Torque changes by a relative amount, while the speed and camera values are set
 * outright.
 */
#include "content/garage/GarageBoost.h"

#include "engine/input/Input.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleCamera.h"

namespace content::garage {

void GarageBoost::Update() { Set(eng::Input::GetKey("left shift")); }

void GarageBoost::Set(bool on) {
    // Update calls this every frame; without this check the 5000 torque would be added again each
    // frame.
    if (on == on_) return;
    on_ = on;
    const float sign = on ? 1.0f : -1.0f;
    if (vehicle::CarController* c = car.get()) {
        c->engineTorque += sign * 5000.0f;
        c->currentSpeed = on ? 280.0f : 220.0f;
    }
    if (vehicle::VehicleCamera* v = chase.get()) {
        v->chaseFovMin = on ? 80.0f : 50.0f;
        v->chaseFovMax = on ? 100.0f : 60.0f;
    }
    if (flag) *flag = on;
}

}  // namespace content::garage
