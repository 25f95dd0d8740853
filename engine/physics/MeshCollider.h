// A collider made of triangles: ground, roads and building shells (static), or, when convex,
// the hull of the points for a body that moves. A non-convex mesh on a dynamic body falls back
// to its hull with a warning, since moving triangle soups do not collide with each other.
#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace eng {

class MeshCollider final : public Cloneable<MeshCollider, Collider> {
public:
    /// Sets the triangles: `indices` are triples into `vertices`, in the object's frame.
    /// A bad mesh (count not a multiple of 3, index out of range) is refused with an error
    /// and the collider keeps its previous mesh.
    bool SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool convex() const { return convex_; }  ///< use the convex hull of the points; default false
    void SetConvex(bool value);

    /// Nearest point on the mesh's box (exact for convex meshes only on their box faces).
    Vec3 ClosestPoint(const Vec3& point) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale) const override;
    /// The hull even when not convex (the world uses it on dynamic bodies).
    std::unique_ptr<btCollisionShape> BuildHull(const Vec3& scale) const;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
    bool convex_ = false;
};

}  // namespace eng
