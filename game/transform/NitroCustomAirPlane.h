// The spaceship's boost: while held, its engine runs at triple power (so it flies three times
// as fast) and the view widens; let go, both come back. There is no gauge to burn.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/transform/HoldButton.h"

namespace eng {
class Camera;
}

namespace drone {
class DroneFlight;
}

namespace game {

class NitroCustomAirPlane final : public eng::Behaviour {
public:
    static constexpr float kBoostPower = 15000.0f, kNormalPower = 5000.0f;
    static constexpr float kBoostFovMin = 100.0f, kBoostFovMax = 120.0f;
    static constexpr float kNormalFovMin = 50.0f, kNormalFovMax = 60.0f;

    eng::Ref<drone::DroneFlight> aeroPlane;
    eng::Ref<eng::Camera> chaseCamera;
    /// Works the boost from a keyboard or gamepad while the canvas shows; empty: touch only.
    HeldInput boostKey{"Fire3"};

    /// The engine's power now; the flight's top speed follows it.
    float maxEnginePower() const { return power_; }

    void onButtonDown();
    void onButtonUp();
    void Update() override;
    void OnDisable() override;

private:
    void SetPower(float power, float fov);
    float power_ = kNormalPower;
    float baseSpeed_ = -1.0f;  // the flight's top speed at normal power, taken on the first boost
};

}  // namespace game
