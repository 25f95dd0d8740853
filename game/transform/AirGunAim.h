// Keeps a flying form's guns on what the player points it at: each frame every muzzle turns to
// the nearest enemy (robot or jet) inside a cone about the gun's resting line, and back to that
// line when there is none. Thumbs on a screen cannot aim a hovering gun to a degree; this lets
// them point it roughly and fire.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class DamageManager;

class AirGunAim final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> muzzles;  ///< the guns' muzzles, children of the body
    float restPitch = 0.0f;   ///< degrees the guns point down from the body's heading at rest; default 0
    float coneDegrees = 15.0f; ///< half-angle about the resting line where a target is taken; default 15
    float range = 300.0f;     ///< metres; default 300

    /// The enemy the guns point at now, or nullptr.
    DamageManager* target() const { return target_.get(); }
    /// The guns' resting line (world) for the body as it stands.
    eng::Vec3 RestDirection() const;

    void Update() override;

private:
    eng::Ref<DamageManager> target_;
};

}  // namespace game
