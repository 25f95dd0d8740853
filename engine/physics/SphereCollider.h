// A sphere collider: pickups, activator volumes, round props. Under a non-uniform scale the
// radius follows the largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider final : public Cloneable<SphereCollider, Collider> {
public:
    Vec3 center() const { return center_; }  ///< in the object's frame; default (0,0,0)
    void SetCenter(const Vec3& c);
    float radius() const { return radius_; } ///< before the object's scale; default 0.5
    void SetRadius(float r);

    Vec3 ClosestPoint(const Vec3& point) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale) const override;
    Vec3 ShapeCenter() const override { return center_; }

private:
    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace eng
