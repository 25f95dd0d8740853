// The garage's boost: holding left shift adds torque to the car and widens the camera, taking
// exactly the same amounts off on release, the way a game's nitro does.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace vehicle {
class CarController;
class VehicleCamera;
}  // namespace vehicle

namespace content::garage {

class GarageBoost final : public eng::Behaviour {
public:
    eng::Ref<vehicle::CarController> car;
    eng::Ref<vehicle::VehicleCamera> chase;
    bool* flag = nullptr;  ///< the flag the exhaust reads

    void Update() override;
    void OnDisable() override { Set(false); }

private:
    void Set(bool on);
    bool on_ = false;
};

}  // namespace content::garage
