// Brings a playground piece back after it dies: a target stands up again, a fighter or the robot
// returns to where it started with full health.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace content {

class PlaygroundRespawn : public eng::Behaviour {
public:
    float delay = 4.0f;          ///< seconds from death to return
    bool hideWhileDead = false;  ///< targets vanish; bodies stay where they fell
    float fallLimit = 25.0f;     ///< metres below the start at which it is brought back at once

    void Start() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

private:
    void Respawn();

    eng::Vec3 spawnPosition_{0, 0, 0};
    eng::Quat spawnRotation_{1, 0, 0, 0};
    bool hooked_ = false;
};

}  // namespace content
