// A capsule collider: characters and limbs. `height` is the full length, caps included.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider final : public Cloneable<CapsuleCollider, Collider> {
public:
    enum Direction { kX = 0, kY = 1, kZ = 2 };

    Vec3 center() const { return center_; }  ///< in the object's frame; default (0,0,0)
    void SetCenter(const Vec3& c);
    float radius() const { return radius_; } ///< default 0.5
    void SetRadius(float r);
    float height() const { return height_; } ///< end to end, caps included; default 2
    void SetHeight(float h);
    int direction() const { return direction_; }  ///< axis of the capsule, kX / kY / kZ; default kY
    void SetDirection(int axis);

    Vec3 ClosestPoint(const Vec3& point) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale) const override;
    Vec3 ShapeCenter() const override { return center_; }

private:
    /// Radius and half the segment length after `scale`.
    void Scaled(const Vec3& scale, float& r, float& halfSegment) const;
    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = kY;
};

}  // namespace eng
