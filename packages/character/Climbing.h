// Free climbing for a ThirdPersonController: walking into a wall whose collider carries
// `climbableTag` (or sits on one of `climbableLayers`) grabs it. While climbing, the stick moves
// the character up, down and sideways on the wall with gravity off; it lets go at the top (and
// steps onto it when there is room), when jumping off, or on reaching the ground going down.
// Disabling the component lets go and stops new climbs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "packages/character/CharacterEvent.h"

#include <cstdint>
#include <string>

namespace character {

class ThirdPersonController;

class Climbing : public eng::Cloneable<Climbing, eng::Behaviour> {
public:
    std::string climbableTag = "Climbable";  ///< walls with this tag can be climbed; empty: layers only
    uint32_t climbableLayers = 0;            ///< walls on these layers can be climbed too; default none
    float climbSpeed = 2.0f;                 ///< m/s on the wall; default 2
    float reach = 0.6f;                      ///< metres from the capsule's surface to a wall it grabs; default 0.6
    float grabHeight = 1.2f;                 ///< metres above the feet where the hands test the wall; default 1.2
    float minForwardInput = 0.5f;            ///< how hard the stick must point at the wall to grab; default 0.5
    float jumpOffSpeed = 4.0f;               ///< m/s away from the wall when jumping off; default 4
    float regrabDelay = 0.5f;                ///< seconds after letting go before the next grab; default 0.5

    Event<> onEnterClimb;  ///< grabbed a wall
    Event<> onExitClimb;   ///< let go (top, jump, ground, disabled)

    bool isClimbing() const { return climbing_; }
    /// The wall's outward normal while climbing.
    eng::Vec3 wallNormal() const { return normal_; }
    /// Lets go now (nothing when not climbing).
    void ExitClimb();

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    bool FindWall(const eng::Vec3& direction, eng::Vec3& point, eng::Vec3& normal) const;
    bool IsClimbable(const eng::GameObject& go) const;
    void Enter(const eng::Vec3& normal);
    void Climb(ThirdPersonController& c, float dt);
    void StepOntoTop(ThirdPersonController& c);
    float Radius() const;

    bool climbing_ = false;
    eng::Vec3 normal_{0, 0, -1};
    double lastExit_ = -1e9;
};

}  // namespace character
