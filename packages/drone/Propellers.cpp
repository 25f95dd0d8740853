/*
 * Turns each blade every frame at an idle rate plus the drone's effort.
 */
#include "packages/drone/Propellers.h"

#include "engine/core/Time.h"
#include "packages/drone/DroneFlight.h"

namespace drone {

float Propellers::SpinSpeed() const {
    const DroneFlight* d = flight ? flight.get() : GetComponent<DroneFlight>();
    // Forward and upward both at 1 give 720 + 2 * 360 = 1440.
    return idleSpeed + (d ? d->Effort() : 0.0f) * speedPerInput;
}

void Propellers::Update() {
    const float step = SpinSpeed() * eng::Time::deltaTime;
    for (auto& b : blades)
        if (b) b->Rotate(eng::Vec3{0, step, 0}, eng::Space::Self);
}

}  // namespace drone
