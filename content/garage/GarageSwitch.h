// Hands the player between the car and the playground's robot with the "t" key: the one in use
// gets the controls and its camera; the other stands still.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace vehicle {
class CarController;
}
namespace weapons {
class WeaponController;
}
namespace character {
class CharacterInput;
}

namespace content::garage {

class GarageSwitch final : public eng::Behaviour {
public:
    std::string switchKey = "t";
    eng::Ref<vehicle::CarController> car;
    eng::Ref<weapons::WeaponController> carGun;
    eng::Ref<eng::Camera> carCamera;
    eng::Ref<eng::GameObject> carControls;   ///< the on-screen driving controls
    eng::Ref<character::CharacterInput> robotInput;
    eng::Ref<eng::Camera> robotCamera;

    bool isDriving() const { return driving_; }
    /// Gives the controls to the car (true) or the robot (false).
    void SetDriving(bool driving);

    void Update() override;

private:
    bool driving_ = true;
};

}  // namespace content::garage
