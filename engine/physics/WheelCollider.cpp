/*
 * Holds a wheel's settings and a sphere shape for it, and reports the pose that VehicleRig writes
 * back after each step.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

namespace eng {

void WheelCollider::SetCenter(const Vec3& c) {
    center_ = c;
    ShapeChanged();
}

void WheelCollider::SetRadius(float r) {
    if (!(r > 0.0f)) {
        Log::Error("WheelCollider.radius on \"{}\" must be above 0 (got {}); keeping {}",
                   attached() ? gameObject().path() : "?", r, radius_);
        return;
    }
    radius_ = r;
    ShapeChanged();
}

void WheelCollider::SetSuspensionDistance(float d) {
    suspensionDistance_ = std::max(0.0f, d);
    ShapeChanged();
}

void WheelCollider::SetSuspensionSpring(const JointSpring& s) {
    spring_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> WheelCollider::BuildShape(const Vec3& scale) const {
    // Mirrored objects have negative scale; without abs, a scale of (-2, 1, 1) would give a factor
    // of 1 instead of 2.
    const Vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(radius_ * std::max(s.x, std::max(s.y, s.z)));
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    // Until the rig's first PostStep there is no simulated pose, so the wheel is reported at its
    // collider's own place.
    if (hasPose_) {
        position = posePosition_;
        rotation = poseRotation_;
        return;
    }
    ShapePose(position, rotation);
}

}  // namespace eng
