// The geometry a navigation mesh is baked from: triangles in world space, each marked as ground
// to walk on or as an obstacle that only blocks. The game hands these in; nothing here reads
// colliders or render meshes, so the bake depends on no other module.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace eng {

/// What a source triangle is for the bake.
enum class NavArea : uint8_t {
    Walkable,     ///< ground: its upward-facing triangles (within the slope limit) can be walked on
    NotWalkable,  ///< obstacle: solid, blocks and cuts the mesh, but its tops are never walkable
};

/// A soup of world-space triangles with one area per triangle. Triangles face the side from which
/// their corners run clockwise (the engine's front-face rule); ground must face up.
class NavMeshSources {
public:
    /// Adds a mesh: `indices` are triples into `vertices`, placed by `localToWorld` (identity by
    /// default). A bad mesh (index out of range, count not a multiple of 3, non-finite vertex)
    /// is refused with an error line naming `label`; returns whether it was added.
    bool AddTriangles(std::span<const Vec3> vertices, std::span<const int> indices,
                      const Mat4& localToWorld = Mat4(1.0f), NavArea area = NavArea::Walkable,
                      std::string_view label = "mesh");
    /// Adds a solid box (12 triangles, faces outward). Its top is walkable ground unless `area`
    /// says NotWalkable; a building is usually NotWalkable so nothing spawns on its roof.
    bool AddBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = Quat(1, 0, 0, 0),
                NavArea area = NavArea::Walkable);
    /// Marks everything inside a prism as blocked: `footprint` is a convex outline (x, z; y is
    /// ignored) and the prism spans minY..maxY. The bake sees only surfaces, so a closed mesh is
    /// hollow to it and would grow a mesh inside; a volume fills it. AddBox adds its own.
    bool AddBlockingVolume(std::span<const Vec3> footprint, float minY, float maxY);
    /// A flat rectangle of ground at height `y`, centred on (x, z) with these half sizes.
    bool AddGroundPlane(const Vec3& center, float halfSizeX, float halfSizeZ);
    void Clear();

    int triangleCount() const { return static_cast<int>(areas_.size()); }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    /// x, y, z per vertex, world space.
    const std::vector<float>& vertices() const { return vertices_; }
    /// Three vertex indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    /// One NavArea per triangle.
    const std::vector<NavArea>& areas() const { return areas_; }

    /// A blocked prism: convex outline (x, y, z per corner, y unused) and height range.
    struct Volume {
        std::vector<float> outline;
        float minY = 0.0f;
        float maxY = 0.0f;
        float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    };
    const std::vector<Volume>& volumes() const { return volumes_; }

private:
    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<NavArea> areas_;
    std::vector<Volume> volumes_;
};

}  // namespace eng
