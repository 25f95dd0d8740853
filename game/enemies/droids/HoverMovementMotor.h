// The hovering droid's motor: flies along the movement wish with a lift near the ground, turns
// towards the facing wish and banks into sideways motion, and bounces off scenery it touches.
#pragma once

#include "engine/physics/Physics.h"
#include "game/enemies/droids/MovementMotor.h"

namespace game {

class HoverMovementMotor : public MovementMotor {
public:
    float hoverHeight = 1.2f;          ///< metres below it in which the ground lifts it; default 1.2
    float flyingSpeed = 5.0f;          ///< m/s at a full wish; default 5
    float flyingSnappyness = 2.0f;     ///< how hard velocity follows the wish, 1/s; default 2
    bool turn = true;                  ///< turns towards the facing wish; default true
    float turningSpeed = 3.0f;         ///< greatest turn asked per step, degrees; default 3
    float turningSnappyness = 3.0f;    ///< how hard the spin follows it; default 3
    float bankingAmount = 1.0f;        ///< roll into sideways motion; default 1
    /// What the lift ray looks for; leave out the droid's own layer so it does not hold itself up.
    uint32_t groundLayers = eng::Physics::DefaultRaycastLayers;

    /// Velocity gained per second while touching scenery, m/s².
    static constexpr float kScenerySpring = 50.0f;

    void FixedUpdate() override;
    void OnCollisionStay(const eng::Collision& collision) override;
};

}  // namespace game
