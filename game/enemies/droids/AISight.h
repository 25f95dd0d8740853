// A droid's senses: which of the player's bodies it watches, whether it can see it (cone, range
// and a clear line to the body's own collider) or hear it, and where and how fast it is.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/combat/DamageInfo.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

namespace game {

class AISight : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> sight;             ///< the eye: origin and forward axis; own transform if empty
    float FOV = 110.0f;                         ///< full field-of-view angle, degrees; default 110
    float rangeMax = 1000.0f;                   ///< farthest visible distance, metres; default 1000
    float rangeMin = 0.0f;                      ///< nearest visible distance, metres; default 0
    float hearingRange = 30.0f;                 ///< hearing radius, metres; default 30
    eng::Ref<eng::Collider> playerCollider;     ///< the target's shape, taken from it
    eng::Ref<eng::Rigidbody> playerRigidbody;   ///< the target's motion, taken from it; may be empty
    eng::RaycastHit hit;                        ///< the last line-of-sight ray's result (valid this frame)
    eng::Ref<eng::Transform> player;            ///< the body watched now
    eng::Vec3 targetPosition{0, 0, 0};          ///< spare position a movement behaviour may keep here
    eng::Vec3 lastTargetPosition{0, 0, 0};      ///< likewise

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Watches `target` from now on and takes its parts again.
    void SetPlayer(eng::Transform* target);
    /// Takes the target's collider, rigid body and droid-style health again.
    void setPlayer();
    /// The target's droid-style health, when it has one.
    IHealth* playerHealth() const;

    /// In the cone and range, and the ray towards the target's pivot first meets the target's
    /// own collider. Triggers never block the view.
    bool playerVisible();
    bool CanSeePlayer() { return playerVisible(); }
    bool CanHearPlayer() const;
    bool IsPlayerDead() const;
    /// Centre of the target's collider bounds (its position without a collider).
    eng::Vec3 playerCenter() const;
    /// From the eye to the target's centre.
    eng::Vec3 playerDirection() const;
    eng::Vec3 playerDirectionHorizontal() const;
    /// The target body's velocity; zero without a rigid body.
    eng::Vec3 playerVelocity() const;
    /// playerDirection stopped `offsetFromTarget` short of the target along the ground.
    eng::Vec3 GetPlayerNearestDirection(float offsetFromTarget) const;

private:
    void ChooseTarget();
    eng::Transform& eye() const;
    eng::Ref<eng::Component> health_;  // the IHealth of the target, kept as the component it is
};

}  // namespace game
