// A droid's homing missile: picks the player's current body when launched, speeds up from rest
// and turns after it with a sideways weave. Its turn rate is limited, so a target that moves
// fast enough across its path gets away; a missile that overshot turns at half rate.
#pragma once

#include "game/enemies/droids/Projectile.h"

namespace game {

class ProjectileTargetable : public Projectile {
public:
    float acceleration = 1.0f;               ///< how fast currentSpeed approaches speed; default 1
    float seekPrecision = 1.3f;              ///< turn rate factor; default 1.3
    float noise = 0.0f;                      ///< sideways weave amplitude, metres
    eng::Vec3 dir{0, 0, 1};                  ///< current flight direction
    eng::Ref<eng::GameObject> targetObject;  ///< the body chased; kept from the last flight in some forms
    eng::Ref<eng::Collider> targetCollider;  ///< its aim point
    float currentSpeed = 0.0f;

    void OnEnable() override;
    void Move() override;
    /// Chases `target` from now on (the launch picks the player's body by itself).
    void SetTarget(eng::GameObject* target);
};

}  // namespace game
