// The nitro boost of the car and the bus: while the nitro button is held and the gauge has
// stock, the accelerator is held down, the car gets extra engine and brake torque, the chase
// view widens and the exhaust burns. The gauge drains as it burns and is refilled at stations.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/transform/HoldButton.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace vehicle {
class CarController;
class DriveButton;
class VehicleCamera;
}  // namespace vehicle

namespace game {

class NitroCustom final : public eng::Behaviour {
public:
    /// The first one made (the driving canvas's).
    static inline NitroCustom* instance = nullptr;
    /// A boost burns; the exhaust flames read it.
    static inline bool isNitro = false;

    static constexpr float kDrainPerSecond = 0.04f;  ///< a full gauge lasts 25 s
    static constexpr float kExtraBrakeTorque = 8000.0f, kExtraEngineTorque = 5000.0f;
    static constexpr float kBoostFovMin = 80.0f, kBoostFovMax = 100.0f;
    static constexpr float kNormalFovMin = 50.0f, kNormalFovMax = 60.0f;
    static constexpr float kBoostSpeedValue = 280.0f, kNormalSpeedValue = 220.0f;

    eng::Ref<vehicle::DriveButton> gas;               ///< the accelerator held down while boosting
    eng::Ref<vehicle::VehicleCamera> chaseCamera;     ///< its field of view, and the car it follows
    std::vector<eng::Ref<eng::GameObject>> nitrousParticles;
    eng::Ref<eng::Image> nosFiller;                   ///< the gauge; its fill is the stock 0..1
    eng::Ref<eng::GameObject> nitroBtnFull, nitroBtnEmpty, nitroNotificationPanel;
    /// The input button that works the nitro from a keyboard or gamepad while the canvas shows
    /// ("Fire3": left shift, gamepad X); empty: touch only.
    HeldInput nitroKey{"Fire3"};
    bool isUsingNitro = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void onButtonDown();
    void onButtonUp();

    /// The stock 0..1 as the gauge shows it.
    float stock() const;

private:
    void StartBoost();
    void EndBoost();
    eng::Ref<vehicle::CarController> boosted_;  ///< the car that got the extra torque
};

}  // namespace game
