// A body that moves under forces, gravity and contacts (dynamic) or only where its transform is
// put (kinematic). Every enabled collider on its object and below, down to the next Rigidbody,
// forms its shape. The body's centre of mass is its transform's pivot.
//
// Switching to kinematic clears the body's velocity; switching back starts it at rest where its
// transform stands. So "kinematic on and straight off" stops a moving body in place.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;

namespace eng {

class Collider;
class PhysicsWorld;

class Rigidbody : public Cloneable<Rigidbody, Behaviour> {
public:
    Rigidbody();
    /// Copies the settings only.
    Rigidbody(const Rigidbody& o);
    ~Rigidbody() override;

    float mass() const { return mass_; }                 ///< kilograms; default 1
    void SetMass(float kg);
    float drag() const { return drag_; }                 ///< linear damping per second; default 0
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }   ///< angular damping per second; default 0.05
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }      ///< default true
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }    ///< default false
    /// Kinematic bodies follow their transform and push dynamic ones; see the note above.
    void SetKinematic(bool value);
    uint32_t constraints() const { return constraints_; }///< RigidbodyConstraints bits; default kFreeAll
    void SetConstraints(uint32_t bits);
    RigidbodyInterpolation interpolation() const { return interpolation_; }  ///< default None
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }

    /// World velocity in m/s (zero for kinematic bodies and bodies not in the world).
    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    /// World angular velocity in radians per second.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    /// Velocity in the body's own axes.
    Vec3 localVelocity() const;
    void SetLocalVelocity(const Vec3& v);
    /// The body's pose as the physics world has it (the transform may lag when interpolating).
    Vec3 position() const;
    Quat rotation() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Force in the body's own axes.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `position`, fading linearly to nothing at `radius` (0: no fade).
    /// `upwardsModifier` lowers the apparent centre of the blast so the push also lifts.
    /// Applied at the centre of mass (no spin).
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    /// Kinematic: moves there during the next step, pushing what is in the way.
    /// Dynamic: teleports there before the next step, keeping velocity.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    void WakeUp();
    bool IsSleeping() const;
    /// Makes the body fall asleep now (it wakes on contact or force).
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

    // --- For the physics world. ---
    btRigidBody* body() const { return body_.get(); }
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class SensorMemo;
    void ApplyMassProps();
    void ApplyDamping();
    void ApplyFactors();
    void ApplyGravity();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    uint32_t constraints_ = kFreeAll;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;

    // Runtime state; never copied.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_;  // solid colliders in compound order
    std::vector<Collider*> sensors_;    // triggers and wheels riding on the body
    bool rebuildQueued_ = false;        // in the world's list of compounds to rebuild
    std::uint64_t childMoves_ = 0;      // children of the compound moved in place (Bullet counts no such change)
    bool registered_ = false;
    int index_ = -1;
    bool hasMove_ = false, hasTurn_ = false;
    bool pendingWrite_ = false;         // a MovePosition / MoveRotation to show after the step
    Vec3 movePosition_{0, 0, 0};
    Quat moveRotation_{1, 0, 0, 0};
    Vec3 writtenPosition_{0, 0, 0};     // the transform pose last written or pushed
    Quat writtenRotation_{1, 0, 0, 0};
    Vec3 prevPosition_{0, 0, 0};        // poses of the last two steps, for interpolation
    Quat prevRotation_{1, 0, 0, 0};
    Vec3 currPosition_{0, 0, 0};
    Quat currRotation_{1, 0, 0, 0};
    Vec3 stepStartVelocity_{0, 0, 0};
};

}  // namespace eng
