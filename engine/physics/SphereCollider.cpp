/*
 * Builds a Bullet sphere from a local radius and the object's scale, and answers closest-point
 * queries from the same radius without asking Bullet.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

namespace eng {

namespace {
float MaxAxis(const Vec3& s) { return std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z))); }
}  // namespace

void SphereCollider::SetCenter(const Vec3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    if (!(r >= 0.0f)) {
        Log::Error("SphereCollider.radius on \"{}\" must be 0 or more (got {}); keeping {}",
                   attached() ? gameObject().path() : std::string("?"), r, radius_);
        return;
    }
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vec3& scale) const {
    // Radius 0 is accepted by SetRadius, so the floor keeps the Bullet sphere from shrinking to a
    // point.
    return std::make_unique<btSphereShape>(std::max(radius_ * MaxAxis(scale), 1e-4f));
}

Vec3 SphereCollider::ClosestPoint(const Vec3& point) const {
    Vec3 c;
    Quat q;
    ShapePose(c, q);
    const float r = radius_ * MaxAxis(transform().lossyScale());
    const Vec3 d = point - c;
    const float len = glm::length(d);
    // Division is reached only when len exceeds r, so it is never by zero. With r 1 and a point 4
    // away, d shrinks to a quarter.
    return len <= r ? point : c + d * (r / len);
}

}  // namespace eng
