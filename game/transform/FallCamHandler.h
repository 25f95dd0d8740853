// Ends the robot's fall after it leaves the spaceship high over the city: on its first solid
// contact with the ground or a building while TransformHandler says it is in the air, the fall
// camera and wind go, gravity and the robot camera's layers come back and the robot's controls
// and camera lock return. On the robot.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <cstdint>

namespace game {

class CameraLockHandler;

class FallCamHandler final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> fallCam;          ///< the camera of the fall
    eng::Ref<eng::GameObject> windParticle;     ///< wind while falling
    eng::Ref<eng::GameObject> thirdPersonCam;   ///< the robot's camera object
    eng::Ref<eng::GameObject> spaceshipCanvas, robotCanvas;
    eng::Ref<CameraLockHandler> lockHandler;    ///< re-enabled on landing
    uint32_t mask = 0xFFFFFFFFu;                ///< the robot camera's layers, restored on landing
    uint32_t nothingMask = 0;                   ///< held for content
    eng::MaterialPtr daySkybox;                 ///< held for content

    const eng::OpTable& Ops() const override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    /// The fall is over.
    void FallCompleted();
};

}  // namespace game
