// A car wheel: a ray-cast suspension on the car's Rigidbody (found on the wheel's object or
// above), driven by motor and brake torque and steered by angle. Each wheel also carries a sphere
// sensor of its radius at its current position, so triggers and solid objects it touches hear
// OnTriggerEnter / OnCollisionEnter with this collider, whose attachedRigidbody is the car.
// Queries do not see wheels; the car's body colliders stand for it there.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

/// Spring of a wheel's suspension.
struct JointSpring {
    float spring = 35000.0f;       ///< N per metre of compression
    float damper = 4500.0f;        ///< N per m/s of compression speed
    float targetPosition = 0.5f;   ///< rest point along the travel, 0 (extended) .. 1 (compressed)
};

class WheelCollider final : public Cloneable<WheelCollider, Collider> {
public:
    Vec3 center() const { return center_; }          ///< wheel hub in the object's frame; default (0,0,0)
    void SetCenter(const Vec3& c);
    float radius() const { return radius_; }         ///< metres; default 0.5
    void SetRadius(float r);
    float suspensionDistance() const { return suspensionDistance_; }  ///< travel in metres; default 0.3
    void SetSuspensionDistance(float d);
    JointSpring suspensionSpring() const { return spring_; }
    void SetSuspensionSpring(const JointSpring& s);
    float friction = 1.0f;    ///< grip multiplier (1 = tyre on asphalt)

    float motorTorque = 0.0f; ///< N·m at the axle; positive drives forward
    float brakeTorque = 0.0f; ///< N·m, always opposing the roll
    float steerAngle = 0.0f;  ///< degrees about the car's up axis; positive turns right

    /// Whether the suspension ray touches the ground this step.
    bool isGrounded() const { return grounded_; }
    /// Turns per minute, positive rolling forward.
    float rpm() const { return rpm_; }
    /// The hub's world position and the wheel's rotation (steer and roll), for the wheel mesh.
    void GetWorldPose(Vec3& position, Quat& rotation) const;

    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale) const override;
    Vec3 ShapeCenter() const override { return center_; }
    bool isWheel() const override { return true; }

private:
    friend class VehicleRig;
    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring spring_;

    // Runtime, written by the car's rig after each step.
    bool grounded_ = false;
    float rpm_ = 0.0f;
    bool hasPose_ = false;
    Vec3 posePosition_{0, 0, 0};
    Quat poseRotation_{1, 0, 0, 0};
};

}  // namespace eng
