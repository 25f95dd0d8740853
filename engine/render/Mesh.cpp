// Mesh bookkeeping: bounds, normals, validation and the hand-off of GPU objects on destruction.
#include "engine/render/Mesh.h"

#include "engine/render/GpuGarbage.h"

#include <fmt/format.h>

namespace eng {

// The GL names, glContext and uploadedVersion are left at 0 and version_ at 1. Sharing the names
// would make two destructors hand over the same GPU objects.
Mesh::Mesh(const Mesh& o)
    : name(o.name), positions(o.positions), normals(o.normals), colors(o.colors), uvs(o.uvs), indices(o.indices),
      submeshes(o.submeshes), bounds_(o.bounds_) {}

Mesh::~Mesh() {
    GpuGarbage::VertexArray(glContext, glVertexArray);
    GpuGarbage::Buffer(glContext, glVertexBuffer);
    GpuGarbage::Buffer(glContext, glIndexBuffer);
}

// An index outside the list is clamped: with two sub-meshes, 5 gives the second and -1 the first.
SubMesh Mesh::subMesh(int i) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    return submeshes[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(submeshes.size()) - 1))];
}

// This leaves version_ alone; after editing the arrays call MarkDirty, which does both.
void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

// Normals are summed per index, not per position, so corners that have their own vertices keep a
// hard edge while shared vertices are smoothed.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Clockwise from the front in a left-handed world: (b-a) x (c-a) points out of the face.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product is as long as twice the triangle's area, so adding it before
        // normalising lets large triangles weigh more.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // Vertices that no triangle uses, or whose faces cancel out, have no direction to normalise
    // and get up instead.
    for (Vec3& n : normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : Vector3::up;
    MarkDirty();
}

// Returns the first problem found. Normals are required, while colours and uvs may be empty but
// not of another length.
std::string Mesh::Validate() const {
    const size_t n = positions.size();
    if (indices.size() % 3 != 0) return fmt::format("{}: {} indices is not a whole number of triangles", name, indices.size());
    if (normals.size() != n) return fmt::format("{}: {} normals for {} positions", name, normals.size(), n);
    if (!colors.empty() && colors.size() != n) return fmt::format("{}: {} colours for {} positions", name, colors.size(), n);
    if (!uvs.empty() && uvs.size() != n) return fmt::format("{}: {} uvs for {} positions", name, uvs.size(), n);
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= n) return fmt::format("{}: index {} at {} is out of range ({} vertices)", name, indices[i], i, n);
    for (const SubMesh& s : submeshes)
        if (s.indexStart + s.indexCount > indices.size() || s.indexCount % 3 != 0)
            return fmt::format("{}: sub-mesh [{}, +{}) does not fit {} indices", name, s.indexStart, s.indexCount, indices.size());
    return {};
}

// version_ starts at 1 and uploadedVersion at 0, so the two differ even before the first change.
void Mesh::MarkDirty() {
    ++version_;
    RecalculateBounds();
}

}  // namespace eng
