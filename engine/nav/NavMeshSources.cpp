// Collects bake geometry. Normals follow the bake's rule: cross(b - a, c - a) points out of the
// front face, which is the clockwise side in this left-handed world.
#include "engine/nav/NavMeshSources.h"

#include "engine/core/Log.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace eng {

namespace {

// The result is not normalised: its length is twice the triangle's area, so a triangle with no
// area gives zero. Callers must test the length before dividing by it, or use only the sign of a
// dot product.
Vec3 FaceNormal(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::cross(b - a, c - a); }

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Positive when the path o, a, b turns counter-clockwise, negative when it turns clockwise, zero
// when the three lie on one line. With o (0, 0), a (1, 0) and b (0, 1) it gives 1.
float Cross2(const Vec2& o, const Vec2& a, const Vec2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Convex hull of points in the x-z plane (monotone chain), corners in order.
std::vector<Vec2> Hull(std::vector<Vec2> p) {
    // The chains below need the points ordered by x, then by the second coordinate, which holds
    // the world z. A NaN would break this ordering, so the caller refuses non-finite corners
    // first.
    std::sort(p.begin(), p.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<Vec2> h(p.size() * 2);
    size_t k = 0;
    // First chain, left to right. A corner that does not turn strictly counter-clockwise is
    // popped; the test includes zero, so duplicates and points in the middle of a straight edge go
    // too.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross2(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Second chain, right to left over the same points. The floor t stops the popping from eating
    // into the finished first chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross2(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The second chain ends on the starting point again, so that repeat is dropped. Points on one
    // line, such as (0, 0), (1, 0), (2, 0), leave two corners, which the caller refuses as having
    // no area.
    h.resize(k - 1);
    return h;
}

}  // namespace

// Every check runs before the first append, so a refused mesh leaves the stored geometry as it
// was. An empty index list passes and adds no triangles.
bool NavMeshSources::AddTriangles(std::span<const Vec3> vertices, std::span<const int> indices,
                                  const Mat4& localToWorld, NavArea area, std::string_view label) {
    if (indices.size() % 3 != 0) {
        Log::Error("NavMeshSources: {} has {} indices, not a multiple of 3; it was not added", label, indices.size());
        return false;
    }
    for (size_t i = 0; i < indices.size(); ++i) {
        // The negative test must come first: cast to size_t, a negative index would turn into a
        // huge number.
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size()) {
            Log::Error("NavMeshSources: {} index {} at position {} is outside its {} vertices; it was not added",
                       label, indices[i], i, vertices.size());
            return false;
        }
    }
    std::vector<Vec3> world(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        world[i] = Vec3(localToWorld * Vec4(vertices[i], 1.0f));
        if (!Finite(world[i])) {
            Log::Error("NavMeshSources: {} vertex {} is not a finite point; it was not added", label, i);
            return false;
        }
    }
    // A mirroring matrix turns every triangle inside out; swap two corners to keep its front.
    const bool mirrored = glm::determinant(Mat4(localToWorld)) < 0.0f;

    // Read before the append, because vertexCount() follows vertices_. It shifts the mesh's own
    // indices into the shared list: with 8 vertices stored, index 2 becomes 10.
    const int base = vertexCount();
    for (const Vec3& v : world) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    int up = 0, down = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (mirrored) std::swap(b, c);
        triangles_.insert(triangles_.end(), {base + a, base + b, base + c});
        areas_.push_back(area);
        const Vec3 n = FaceNormal(world[a], world[b], world[c]);
        const float len = glm::length(n);
        // Triangles without area have no direction and count for neither side. The limit of 0.5 is
        // the cosine of 60 degrees, so a triangle counts as up or down when its normal lies within
        // 60 degrees of that axis.
        if (len > 0.0f) {
            if (n.y / len > 0.5f) ++up;
            if (n.y / len < -0.5f) ++down;
        }
    }
    // This is only a warning: the triangles stay in the list and the call still succeeds.
    if (area == NavArea::Walkable && up == 0 && down > 0)
        Log::Warn("NavMeshSources: every level triangle of {} faces down, so none can be walked on; "
                  "its corners probably run the wrong way round", label);
    return true;
}

bool NavMeshSources::AddBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, NavArea area) {
    if (!Finite(center) || !Finite(halfExtents) || halfExtents.x < 0 || halfExtents.y < 0 || halfExtents.z < 0) {
        Log::Error("NavMeshSources: box at ({}, {}, {}) has half extents ({}, {}, {}); they must be finite and "
                   "not negative. It was not added", center.x, center.y, center.z, halfExtents.x, halfExtents.y,
                   halfExtents.z);
        return false;
    }
    // The bits of the corner number pick the sides: bit 0 for x, bit 1 for y, bit 2 for z. Corner
    // 5 is therefore (+x, -y, +z).
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = Vec3((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1) * halfExtents;
    // Each face as a quad of corner indices; the winding is fixed below against the face's normal.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // Row f is the outward normal of row f in kFaces, so the two tables must keep the same order.
    static constexpr float kOutward[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    std::vector<int> indices;
    for (int f = 0; f < 6; ++f) {
        const int* q = kFaces[f];
        const Vec3 out(kOutward[f][0], kOutward[f][1], kOutward[f][2]);
        for (const auto& tri : {std::array<int, 3>{q[0], q[1], q[2]}, std::array<int, 3>{q[0], q[2], q[3]}}) {
            // For half extents of 1, corners 0, 1, 3 give the normal (0, 0, 4) against an outward
            // (0, 0, -1), so the last two are swapped to 0, 3, 1. Zero counts as outward, which
            // lets the faces of a flat box through.
            const bool facesOut = glm::dot(FaceNormal(corners[tri[0]], corners[tri[1]], corners[tri[2]]), out) >= 0;
            indices.insert(indices.end(), {tri[0], facesOut ? tri[1] : tri[2], facesOut ? tri[2] : tri[1]});
        }
    }
    // The box turns about its own centre first and is moved afterwards; the other order would
    // swing it around the world origin.
    const Mat4 m = glm::translate(Mat4(1.0f), center) * glm::mat4_cast(rotation);
    if (!AddTriangles(corners, indices, m, area, "box")) return false;
    // Fill the box so no mesh grows inside it. A walkable box keeps its top: the fill stops
    // half a metre below it.
    std::vector<Vec3> world;
    float lo = FLT_MAX, hi = -FLT_MAX;
    for (const Vec3& c : corners) {
        world.push_back(Vec3(m * Vec4(c, 1.0f)));
        lo = std::min(lo, world.back().y);
        hi = std::max(hi, world.back().y);
    }
    // A walkable box from y 0 to 2 is filled from -0.1 to 1.5. One only 0.4 high would end at
    // -0.1, below its own bottom, and gets no fill.
    if (area == NavArea::Walkable) hi -= 0.5f;
    if (hi > lo) AddBlockingVolume(world, lo - 0.1f, hi);
    return true;
}

// Corners may come in any order and may include inner points, since only their hull is kept.
// AddBox relies on this when it passes all eight corners of a box.
bool NavMeshSources::AddBlockingVolume(std::span<const Vec3> footprint, float minY, float maxY) {
    std::vector<Vec2> flat;
    for (const Vec3& p : footprint) {
        if (!Finite(p)) {
            Log::Error("NavMeshSources: a blocking volume has a corner that is not a finite point; it was not added");
            return false;
        }
        flat.emplace_back(p.x, p.z);
    }
    const std::vector<Vec2> hull = Hull(std::move(flat));
    // Written as a negation so that a NaN height is refused as well.
    if (hull.size() < 3 || !(maxY > minY)) {
        Log::Error("NavMeshSources: a blocking volume needs 3 or more corners around an area and maxY above minY "
                   "(got {} corners, {} .. {}); it was not added", hull.size(), minY, maxY);
        return false;
    }
    Volume v;
    v.minY = minY;
    v.maxY = maxY;
    // The bounds start inside out, so the first corner sets both ends of each range.
    v.minX = v.minZ = FLT_MAX;
    v.maxX = v.maxZ = -FLT_MAX;
    for (const Vec2& p : hull) {
        v.outline.insert(v.outline.end(), {p.x, 0.0f, p.y});
        v.minX = std::min(v.minX, p.x);
        v.maxX = std::max(v.maxX, p.x);
        v.minZ = std::min(v.minZ, p.y);
        v.maxZ = std::max(v.maxZ, p.y);
    }
    volumes_.push_back(std::move(v));
    return true;
}

bool NavMeshSources::AddGroundPlane(const Vec3& center, float halfSizeX, float halfSizeZ) {
    const std::array<Vec3, 4> corners{Vec3(-halfSizeX, 0, -halfSizeZ), Vec3(-halfSizeX, 0, halfSizeZ),
                                      Vec3(halfSizeX, 0, halfSizeZ), Vec3(halfSizeX, 0, -halfSizeZ)};
    // Clockwise seen from above: cross(b - a, c - a) points up.
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    // With half sizes of 1 the first triangle's cross product is (0, 4, 0), so the plane faces up.
    // Sizes or a centre that are not finite are refused by the vertex check in AddTriangles.
    return AddTriangles(corners, indices, glm::translate(Mat4(1.0f), center), NavArea::Walkable, "ground plane");
}

// The four lists are emptied together: triangles_ holds indices into vertices_, and areas_ must
// keep one entry per triangle.
void NavMeshSources::Clear() {
    vertices_.clear();
    triangles_.clear();
    areas_.clear();
    volumes_.clear();
}

}  // namespace eng
