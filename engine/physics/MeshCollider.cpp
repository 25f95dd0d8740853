/*
 * Checks and stores a triangle mesh, then builds Bullet shapes from it on request: a triangle
 * shape with a bounding tree, or a convex hull when the flag is set. SetMesh and SetConvex change
 * the stored data and then call ShapeChanged, while the const builders read that data and scale
 * each point. A built shape holds its own copy of the points, so later edits here do not reach it.
 * With nothing to build from, the builders return null.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

#include <cmath>

namespace eng {

namespace {

// Bullet's triangle mesh reads the arrays it is given for as long as it lives, so the shape
// carries its own scaled copy of them.
struct MeshStore {
    MeshStore(std::vector<btScalar> v, std::vector<int> i)
        : vertices(std::move(v)),
          indices(std::move(i)),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                static_cast<int>(vertices.size() / 3), vertices.data(), 3 * sizeof(btScalar)) {}
    // Declared before `array` because members initialise in this order and `array` takes pointers
    // into both vectors.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};

// MeshStore must stay the first base: the Bullet constructor reads `array` to build its tree, and
// on destruction the arrays then outlive the shape.
class OwnedMeshShape final : private MeshStore, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(std::vector<btScalar> v, std::vector<int> i)
        : MeshStore(std::move(v), std::move(i)), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

bool MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    const std::string who = attached() ? gameObject().path() : std::string("?");
    if (indices.size() % 3 != 0) {
        Log::Error("MeshCollider on \"{}\": {} indices is not a whole number of triangles; mesh refused", who,
                   indices.size());
        return false;
    }
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Error("MeshCollider on \"{}\": index {} is outside the {} vertices; mesh refused", who, i, vertices.size());
            return false;
        }
    for (const Vec3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Log::Error("MeshCollider on \"{}\": a vertex is not a finite number; mesh refused", who);
            return false;
        }
    // Nothing is stored until all checks have passed, so each early return leaves the old mesh
    // untouched.
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
    return true;
}

void MeshCollider::SetConvex(bool value) {
    if (convex_ == value) return;
    convex_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vec3& scale) const {
    if (convex_) return BuildHull(scale);
    if (indices_.empty()) return nullptr;
    std::vector<btScalar> v;
    v.reserve(vertices_.size() * 3);
    for (const Vec3& p : vertices_) {
        const Vec3 s = p * scale;
        v.insert(v.end(), {s.x, s.y, s.z});
    }
    return std::make_unique<OwnedMeshShape>(std::move(v), indices_);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildHull(const Vec3& scale) const {
    if (vertices_.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounding box update per point; the single recalculation after the loop is
    // therefore required.
    for (const Vec3& p : vertices_) hull->addPoint(ToBt(p * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

Vec3 MeshCollider::ClosestPoint(const Vec3& point) const { return Collider::ClosestPoint(point); }

}  // namespace eng
