// Triangle geometry on the CPU: positions, normals, vertex colours, UVs and indices, split into
// sub-meshes (one per material slot). Uploaded to the GPU lazily, the first time it is drawn.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// A run of indices drawn with one material slot.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    std::string name = "Mesh";
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;    ///< one per position; RecalculateNormals fills them
    std::vector<Color> colors;    ///< one per position, or empty for white
    std::vector<Vec2> uvs;        ///< one per position, or empty for (0, 0)
    std::vector<uint32_t> indices;///< three per triangle, clockwise seen from the front
    std::vector<SubMesh> submeshes;///< empty: one sub-mesh of every index

    Mesh() = default;
    /// A copy has the geometry but no GPU copy of its own yet.
    Mesh(const Mesh& o);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// Sub-meshes as drawn (one over all indices when none is set).
    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh subMesh(int i) const;

    /// Box around every position, in the mesh's own space (kept by RecalculateBounds).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    /// Smooth normals from the triangles (area weighted), for meshes built by hand.
    void RecalculateNormals();
    /// Empty when the mesh is drawable, else what is wrong with it (index out of range ...).
    std::string Validate() const;
    /// Call after changing the arrays so bounds and the GPU copy follow.
    void MarkDirty();
    uint64_t version() const { return version_; }

    // Renderer-private GPU state; 0 until first drawn.
    unsigned glVertexArray = 0;
    unsigned glVertexBuffer = 0;
    unsigned glIndexBuffer = 0;
    unsigned glContext = 0;
    uint64_t uploadedVersion = 0;

private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
