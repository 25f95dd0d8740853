// A box collider: the most common shape of the city (buildings, crates, car bodies).
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider final : public Cloneable<BoxCollider, Collider> {
public:
    Vec3 center() const { return center_; }  ///< in the object's frame; default (0,0,0)
    void SetCenter(const Vec3& c);
    Vec3 size() const { return size_; }      ///< full size before the object's scale; default (1,1,1)
    void SetSize(const Vec3& s);

    Vec3 ClosestPoint(const Vec3& point) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale) const override;
    Vec3 ShapeCenter() const override { return center_; }

private:
    Vec3 center_{0, 0, 0};
    Vec3 size_{1, 1, 1};
};

}  // namespace eng
