/*
 * Keeps a capsule's settings and builds a Bullet capsule along the chosen axis. Setters refuse bad
 * values before touching the field, then call ShapeChanged. BuildShape and ClosestPoint both size
 * themselves through Scaled, so simulation and queries agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

namespace eng {

void CapsuleCollider::SetCenter(const Vec3& c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    // The negated test refuses NaN as well as negative values.
    if (!(r >= 0.0f)) {
        Log::Error("CapsuleCollider.radius on \"{}\" must be 0 or more (got {})", attached() ? gameObject().path() : "?", r);
        return;
    }
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (!(h >= 0.0f)) {
        Log::Error("CapsuleCollider.height on \"{}\" must be 0 or more (got {})", attached() ? gameObject().path() : "?", h);
        return;
    }
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < kX || axis > kZ) {
        Log::Error("CapsuleCollider.direction on \"{}\" is 0 (X), 1 (Y) or 2 (Z), not {}",
                   attached() ? gameObject().path() : "?", axis);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vec3& scale, float& r, float& halfSegment) const {
    const Vec3 s = glm::abs(scale);
    const float along = s[direction_];
    // The radius follows the larger scale across the axis; for Y those are Z and X.
    const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    r = std::max(radius_ * across, 1e-4f);
    // Radius 0.5, height 2 and scale (3, 1, 1) give r = 1.5 and max(0, 1 - 1.5) = 0, which leaves
    // a sphere.
    halfSegment = std::max(0.0f, height_ * along * 0.5f - r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vec3& scale) const {
    float r, half;
    Scaled(scale, r, half);
    switch (direction_) {
        // Bullet takes the length between the cap centres, not the full height.
        case kX: return std::make_unique<btCapsuleShapeX>(r, half * 2.0f);
        case kZ: return std::make_unique<btCapsuleShapeZ>(r, half * 2.0f);
        default: return std::make_unique<btCapsuleShape>(r, half * 2.0f);
    }
}

Vec3 CapsuleCollider::ClosestPoint(const Vec3& point) const {
    Vec3 c;
    Quat q;
    ShapePose(c, q);
    float r, half;
    Scaled(transform().lossyScale(), r, half);
    Vec3 axis(0.0f);
    axis[direction_] = 1.0f;
    axis = q * axis;
    const float t = Mathf::Clamp(glm::dot(point - c, axis), -half, half);
    const Vec3 onSegment = c + axis * t;
    const Vec3 d = point - onSegment;
    const float len = glm::length(d);
    // Returning early also avoids a division by zero for a point on the segment.
    return len <= r ? point : onSegment + d * (r / len);
}

}  // namespace eng
