// Primitive generation. Every primitive goes through Vertex/Triangle so poses, colours and
// winding are handled in one place: a triangle is wound to face where its vertex normals point,
// and triangles of no area (poles, collapsed bands) are dropped.
#include "engine/render/MeshBuilder.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"

#include <functional>

namespace eng {

// Builds triangle meshes by adding primitives, extruded outlines and copies of other meshes to one
// working mesh through chained calls. A shape calls Begin to set colour, pose and normal matrix,
// adds points through Vertex, which returns their indices, and joins them through Quad and
// Triangle; Append fills the arrays directly instead. Lathe serves the cylinder, cone, sphere and
// capsule, and Triangulate the ends of Extrude. NewSubMesh cuts the index list into runs, and
// Build moves the arrays into a finished mesh and empties the builder for the next one.
Mat4 Pose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    // The matrices apply right to left: a point is scaled first, then rotated, then moved, so the
    // scale acts along the shape's own axes.
    Mat4 m = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(QuatFromEuler(eulerDegrees));
    return glm::scale(m, scale);
}

void MeshBuilder::Begin(const Color& color, const Mat4& pose) {
    color_ = color;
    pose_ = pose;
    // Normals need the inverse transpose to stay perpendicular under uneven scale. With scale (2,
    // 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched
    // surface direction (2, -1, 0). The pose must be invertible, so no axis may have scale 0.
    normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(pose)));
}

// Adds a new vertex on every call and never merges equal ones, which lets faces meeting at a hard
// edge keep separate normals. Position and normal are stored with the pose already applied.
uint32_t MeshBuilder::Vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
    mesh_.positions.push_back(Vec3(pose_ * Vec4(p, 1.0f)));
    mesh_.normals.push_back(Normalized(normalMatrix_ * n));
    mesh_.colors.push_back(color_);
    if (uvs_) mesh_.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh_.positions;
    const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    const float longest = std::max({glm::dot(p[b] - p[a], p[b] - p[a]), glm::dot(p[c] - p[b], p[c] - p[b]),
                                    glm::dot(p[a] - p[c], p[a] - p[c])});
    // Both sides grow with the fourth power of length, so the test judges shape and not size. A
    // triangle 1 long and 1e-6 wide gives 1e-12 against about 1e-10 and is dropped; three equal
    // points give 0 against 0 and go too. Its vertices stay in the arrays.
    if (glm::dot(face, face) <= 1e-10f * longest * longest) return;  // slivers at poles and collapsed bands
    const Vec3 n = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    // The test uses posed positions and posed normals, so callers may pass corners in either order
    // and a mirroring pose needs no special case.
    if (glm::dot(face, n) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Corners must follow the perimeter, since the split runs along a-c. Each half is oriented and
// dropped on its own, so a quad with one side shrunk to a point still leaves one triangle.
void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

MeshBuilder& MeshBuilder::Box(const Vec3& size, const Color& color, const Mat4& pose) {
    Begin(color, pose);
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes spanning the face: axis 0 gives 1 and 2, axis 1 gives 2 and 0, axis 2 gives
        // 0 and 1.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n(0);
            n[axis] = side;
            // Four fresh vertices per face, 24 for the box, so that each face keeps its own flat
            // normal.
            uint32_t idx[4];
            const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vec3 q(0);
                q[axis] = side * h[axis];
                q[u] = us[k] * h[u];
                q[v] = vs[k] * h[v];
                idx[k] = Vertex(q, n, {(us[k] + 1) * 0.5f, (1 - vs[k]) * 0.5f});
            }
            Quad(idx[0], idx[1], idx[2], idx[3]);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(const Vec3& size, float radius, const Color& color, const Mat4& pose,
                                     int segments) {
    const Vec3 h = size * 0.5f;
    // A radius beyond the smallest half extent would turn the inner box inside out.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    segments = std::max(segments, 1);
    // With almost no radius, the offset that yields the normals below would vanish, so plain flat
    // faces are built instead.
    if (r <= 1e-5f) return Box(size, color, pose);
    Begin(color, pose);
    const Vec3 inner = h - Vec3(r);
    // Grid coordinates along one axis: a rounded band at each end and the flat span between.
    auto coords = [&](float half) {
        // For half = 1, r = 0.25 and two segments this gives -1, -0.875, -0.75, 0.75, 0.875, 1.
        std::vector<float> c;
        for (int i = 0; i <= segments; ++i) c.push_back(-half + r * static_cast<float>(i) / static_cast<float>(segments));
        for (int i = 0; i <= segments; ++i) {
            const float x = half - r + r * static_cast<float>(i) / static_cast<float>(segments);
            // When r equals half, the second band starts where the first ended; skipping the
            // repeated coordinate avoids a column of no width.
            if (x - c.back() > 1e-6f) c.push_back(x);
        }
        return c;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const std::vector<float> cu = coords(h[u]), cv = coords(h[v]);
        for (float side : {-1.0f, 1.0f}) {
            const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
            for (float fv : cv)
                for (float fu : cu) {
                    Vec3 q(0);
                    q[axis] = side * h[axis];
                    q[u] = fu;
                    q[v] = fv;
                    // The nearest point of the inner box is the centre of the rounding here. Over
                    // the flat span q differs from it along the face axis only, so the surface
                    // stays flat; at a corner it differs on all three axes and the point is pulled
                    // in onto a sphere of radius r. Neighbouring faces compute the same position
                    // and normal along their shared edge, so no crease shows.
                    const Vec3 core = glm::clamp(q, -inner, inner);
                    const Vec3 n = Normalized(q - core);
                    Vertex(core + n * r, n, {(fu / h[u] + 1) * 0.5f, (1 - fv / h[v]) * 0.5f});
                }
            const uint32_t w = static_cast<uint32_t>(cu.size());
            for (uint32_t j = 0; j + 1 < cv.size(); ++j)
                for (uint32_t i = 0; i + 1 < w; ++i) {
                    // Row-major index into this face's grid. With w = 6, j = 1 and i = 2, a is
                    // first + 8 and the quad takes offsets 8, 9, 15 and 14.
                    const uint32_t a = first + j * w + i;
                    Quad(a, a + 1, a + w + 1, a + w);
                }
        }
    }
    return *this;
}

// Spins a profile of (radius, y) points around the Y axis. The caller must have called Begin, and
// must pass a profile that is not empty, with one (outward, up) normal per point. Rows run from
// bottom to top, which puts v = 1 at the bottom and 0 at the top.
void MeshBuilder::Lathe(const std::vector<Vec2>& profile, const std::vector<Vec2>& normals, int segments) {
    segments = std::max(segments, 3);
    const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
    // One more column than there are segments: the last repeats the first position with u = 1, so
    // the texture does not run backwards across the closing segment.
    const uint32_t ring = static_cast<uint32_t>(segments + 1);
    const float yMin = profile.front().y, yMax = profile.back().y;
    for (size_t row = 0; row < profile.size(); ++row) {
        const float v = yMax == yMin ? 0.0f : 1.0f - (profile[row].y - yMin) / (yMax - yMin);
        // A pole's radius comes out of sin() as 1e-8, not 0: make the ring one point.
        const float radius = std::fabs(profile[row].x) < 1e-5f ? 0.0f : profile[row].x;
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(phi), sn = std::sin(phi);
            Vertex({radius * c, profile[row].y, radius * sn}, {normals[row].x * c, normals[row].y, normals[row].x * sn},
                   {static_cast<float>(s) / static_cast<float>(segments), v});
        }
    }
    for (uint32_t row = 0; row + 1 < profile.size(); ++row)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = first + row * ring + s;
            Quad(a, a + 1, a + ring + 1, a + ring);
        }
}

namespace {
// A flat disc of `segments` sides at height y, facing up (+1) or down (-1).
void Cap(MeshBuilder& b, float radius, float y, float facing, int segments,
         const std::function<uint32_t(const Vec3&, const Vec3&, const Vec2&)>& vertex,
         const std::function<void(uint32_t, uint32_t, uint32_t)>& triangle) {
    // The disc has its own rim vertices with a vertical normal; sharing those of the side would
    // smooth away the hard edge.
    const Vec3 n(0, facing, 0);
    const uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    uint32_t prev = 0;
    for (int s = 0; s <= segments; ++s) {
        const float phi = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(phi), sn = std::sin(phi);
        const uint32_t cur = vertex({radius * c, y, radius * sn}, n, {0.5f + 0.5f * c, 0.5f - 0.5f * sn});
        // The first rim point only primes prev, and the last lands back on the start angle, so the
        // fan has exactly `segments` triangles.
        if (s > 0) triangle(centre, prev, cur);
        prev = cur;
    }
}
}  // namespace

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Color& color, const Mat4& pose, int segments) {
    Begin(color, pose);
    // Clamped here as well as in Lathe because Cap does not clamp: both need the same count for
    // their rims to meet.
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    Lathe({{radius, -h}, {radius, h}}, {{1, 0}, {1, 0}}, segments);
    auto vertex = [this](const Vec3& p, const Vec3& n, const Vec2& uv) { return Vertex(p, n, uv); };
    auto triangle = [this](uint32_t a, uint32_t b, uint32_t c) { Triangle(a, b, c); };
    Cap(*this, radius, h, 1, segments, vertex, triangle);
    Cap(*this, radius, -h, -1, segments, vertex, triangle);
    return *this;
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const Color& color, const Mat4& pose, int segments) {
    Begin(color, pose);
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Perpendicular to the slant in (outward, up) terms. Radius 3 and height 4 give (0.8, 0.6),
    // and its dot product with the slant (-3, 4) is -2.4 + 2.4 = 0.
    const Vec2 n = glm::normalize(Vec2(height, radius));
    Lathe({{radius, -h}, {0, h}}, {n, n}, segments);
    Cap(*this, radius, -h, -1, segments, [this](const Vec3& p, const Vec3& nn, const Vec2& uv) { return Vertex(p, nn, uv); },
        [this](uint32_t a, uint32_t b, uint32_t c) { Triangle(a, b, c); });
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, const Color& color, const Mat4& pose, int segments, int rings) {
    Begin(color, pose);
    rings = std::max(rings, 2);
    std::vector<Vec2> profile, normals;
    for (int i = 0; i <= rings; ++i) {
        // Runs from pi down to 0, so the profile starts at the bottom pole as Lathe expects. Two
        // rings give the points (0, -1), (1, 0) and (0, 1), each serving as normal and, times the
        // radius, as position.
        const float theta = Mathf::PI * (1.0f - static_cast<float>(i) / static_cast<float>(rings));
        const Vec2 n(std::sin(theta), std::cos(theta));
        profile.push_back(n * radius);
        normals.push_back(n);
    }
    Lathe(profile, normals, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, const Color& color, const Mat4& pose, int segments,
                                  int capRings) {
    Begin(color, pose);
    capRings = std::max(capRings, 1);
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. If the height is
    // under twice the radius this is 0 and the result is a full sphere, taller than asked.
    const float shaft = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vec2> profile, normals;
    // Bottom cap from the pole to the equator, then the top cap from its equator to the pole.
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i <= capRings; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(capRings);
            // Both halves include the equator, one row at -shaft and one at +shaft. The band
            // between them is the straight side; with shaft 0 the rows coincide and Triangle drops
            // the band.
            const float theta = half == 0 ? Mathf::PI * (1.0f - 0.5f * t) : Mathf::PI * 0.5f * (1.0f - t);
            const Vec2 n(std::sin(theta), std::cos(theta));
            profile.push_back(n * radius + Vec2(0, half == 0 ? -shaft : shaft));
            normals.push_back(n);
        }
    Lathe(profile, normals, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Torus(float majorRadius, float minorRadius, const Color& color, const Mat4& pose,
                                int majorSegments, int minorSegments) {
    Begin(color, pose);
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
    const uint32_t ring = static_cast<uint32_t>(minorSegments + 1);
    // Both loops include their end angle, so the seam vertices are doubled and the texture
    // coordinates reach 1 around the ring and around the tube.
    for (int i = 0; i <= majorSegments; ++i) {
        const float u = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(majorSegments);
        for (int j = 0; j <= minorSegments; ++j) {
            const float v = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(minorSegments);
            // Points from the centre of the tube, not of the torus, to the surface: u turns around
            // the Y axis, v around the tube.
            const Vec3 n(std::cos(v) * std::cos(u), std::sin(v), std::cos(v) * std::sin(u));
            const Vec3 centre(majorRadius * std::cos(u), 0, majorRadius * std::sin(u));
            Vertex(centre + n * minorRadius, n,
                   {static_cast<float>(i) / static_cast<float>(majorSegments), static_cast<float>(j) / static_cast<float>(minorSegments)});
        }
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(majorSegments); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(minorSegments); ++j) {
            const uint32_t a = first + i * ring + j;
            Quad(a, a + 1, a + ring + 1, a + ring);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Wedge(const Vec3& size, const Color& color, const Mat4& pose) {
    Begin(color, pose);
    const Vec3 h = size * 0.5f;
    // The low edge lies at -z and the full height is reached at +z, so the ramp climbs along +z.
    const Vec3 fl(-h.x, -h.y, -h.z), fr(h.x, -h.y, -h.z), bl(-h.x, -h.y, h.z), br(h.x, -h.y, h.z);
    const Vec3 tl(-h.x, h.y, h.z), tr(h.x, h.y, h.z);
    auto face = [&](std::initializer_list<Vec3> pts, const Vec3& n) {
        std::vector<uint32_t> idx;
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        int k = 0;
        for (const Vec3& p : pts) idx.push_back(Vertex(p, n, uvs[k++]));
        // The two sides are triangles and use only the first three uv corners. Faces share no
        // vertices, which keeps every edge sharp.
        if (idx.size() == 4) Quad(idx[0], idx[1], idx[2], idx[3]);
        else Triangle(idx[0], idx[1], idx[2]);
    };
    face({fl, fr, br, bl}, {0, -1, 0});
    face({bl, br, tr, tl}, {0, 0, 1});
    // Perpendicular to the ramp direction (0, size.y, size.z). A height of 3 and depth of 4 give
    // (0, 0.8, -0.6), whose dot product with (0, 3, 4) is 2.4 - 2.4 = 0.
    face({fl, fr, tr, tl}, Normalized({0, size.z, -size.y}));
    face({fl, bl, tl}, {-1, 0, 0});
    face({fr, br, tr}, {1, 0, 0});
    return *this;
}

namespace {
// Shoelace sum: positive for counter-clockwise order, negative for clockwise. The unit square
// (0,0), (1,0), (1,1), (0,1) adds up to 2 and returns 1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& q = p[i];
        const Vec2& r = p[(i + 1) % p.size()];
        a += q.x * r.y - r.x * q.y;
    }
    return a * 0.5f;
}
// Twice the signed area of a, b, c: positive when c lies to the left of the line from a to b.
float Cross2(const Vec2& a, const Vec2& b, const Vec2& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Ear clipping of a counter-clockwise simple polygon; returns index triples into `p`.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& p) {
    // Indices of the corners not yet clipped, still in outline order. Each pass of the outer loop
    // removes one, so n corners end as n - 2 triangles.
    std::vector<uint32_t> left(p.size()), out;
    for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    size_t guard = 0;
    while (left.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            // A reflex or straight corner is not an ear: its triangle would lie outside the
            // polygon or have no area.
            if (Cross2(p[a], p[b], p[c]) <= 1e-9f) continue;
            bool inside = false;
            for (uint32_t k : left) {
                if (k == a || k == b || k == c) continue;
                // A corner on the border counts as inside, so no triangle is cut across a point
                // that touches it.
                if (Cross2(p[a], p[b], p[k]) >= 0 && Cross2(p[b], p[c], p[k]) >= 0 && Cross2(p[c], p[a], p[k]) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            // For the unit square the first ear is 3, 0, 1, since corner 2 lies outside it; the
            // remaining 1, 2, 3 form the last triangle below.
            out.insert(out.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple (self-crossing); what is left is dropped
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}
}  // namespace

MeshBuilder& MeshBuilder::Extrude(std::span<const Vec2> outline, float height, const Color& color, const Mat4& pose) {
    std::vector<Vec2> p(outline.begin(), outline.end());
    // An outline may repeat its first point at the end to close itself. The walls wrap around on
    // their own, so the repeat is removed before points are counted.
    if (p.size() >= 2 && glm::length(p.front() - p.back()) < 1e-6f) p.pop_back();
    ENG_CHECK_OR_RETURN_V(p.size() >= 3, *this,
                          "MeshBuilder::Extrude: outline of {} points skipped (needs three or more)", p.size());
    // Work in (x, z) with a counter-clockwise order in the maths sense.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    Begin(color, pose);
    float run = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        const Vec2 e = b - a;
        const float len = glm::length(e);
        // An edge without length has no direction to take a normal from.
        if (len < 1e-6f) continue;
        // The right-hand side of the edge, which is outside only because the outline is
        // counter-clockwise by now. The edge (1, 0) gives (0, 0, -1), with the interior towards
        // +z.
        const Vec3 n = Normalized({e.y, 0, -e.x});
        // Walls are mapped in metres (u along the outline, v down from the top) so facades tile evenly.
        const uint32_t i0 = Vertex({a.x, 0, a.y}, n, {run, height});
        const uint32_t i1 = Vertex({b.x, 0, b.y}, n, {run + len, height});
        const uint32_t i2 = Vertex({b.x, height, b.y}, n, {run + len, 0});
        const uint32_t i3 = Vertex({a.x, height, a.y}, n, {run, 0});
        Quad(i0, i1, i2, i3);
        // Carries u on to the next wall: a 4 by 3 rectangle starting with a long side has walls
        // beginning at u = 0, 4, 7 and 11.
        run += len;
    }
    // One set of triples serves both ends, because Triangle turns each one to match the normal of
    // its end.
    const std::vector<uint32_t> tris = Triangulate(p);
    for (float y : {0.0f, height}) {
        const Vec3 n(0, y == 0 ? -1.0f : 1.0f, 0);
        const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
        // The ends use the outline coordinates themselves as uv, so their texture keeps the same
        // scale as the walls.
        for (const Vec2& q : p) Vertex({q.x, y, q.y}, n, q);
        for (size_t t = 0; t < tris.size(); t += 3) Triangle(first + tris[t], first + tris[t + 1], first + tris[t + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Plane(const Vec2& size, const Color& color, const Mat4& pose, int cells) {
    Begin(color, pose);
    cells = std::max(cells, 1);
    const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
    // Grid lines outnumber cells by one: cells = 2 gives 9 vertices and 8 triangles, centred on
    // the origin.
    const uint32_t w = static_cast<uint32_t>(cells + 1);
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cells), v = static_cast<float>(j) / static_cast<float>(cells);
            Vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, Vector3::up, {u, 1 - v});
        }
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            const uint32_t a = first + j * w + i;
            Quad(a, a + 1, a + w + 1, a + w);
        }
    return *this;
}

// Copies every index into the run now open; the source's own sub-meshes are not carried over.
// Missing colours count as white, missing normals as up and missing uvs as (0, 0).
MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Color& tint, const Mat4& pose) {
    Begin(tint, pose);
    const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
    // Sized once and filled in place: content copies parts in by the thousand (a city's lamps
    // and trees), and growing four arrays a vertex at a time was most of the copy. The same
    // arithmetic as Vertex, so a copied part equals one built where it stands.
    const size_t n = mesh.positions.size();
    mesh_.positions.resize(first + n);
    mesh_.normals.resize(first + n);
    mesh_.colors.resize(first + n);
    if (uvs_) mesh_.uvs.resize(first + n);
    for (size_t i = 0; i < n; ++i) {
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        mesh_.positions[first + i] = Vec3(pose_ * Vec4(mesh.positions[i], 1.0f));
        mesh_.normals[first + i] = Normalized(normalMatrix_ * (i < mesh.normals.size() ? mesh.normals[i] : Vector3::up));
        mesh_.colors[first + i] = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        if (uvs_) mesh_.uvs[first + i] = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
    }
    // A mirroring pose flips every triangle; keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
    // Triangles bypass Triangle, so thin ones survive and the source's winding is kept. With first
    // = 100, the triangle 0, 1, 2 becomes 100, 101, 102, or 100, 102, 101 under a mirroring pose.
    // Leftover indices that fill no triangle are ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = first + mesh.indices[i], b = first + mesh.indices[i + 1], c = first + mesh.indices[i + 2];
        if (mirrored) mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
        else mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    return *this;
}

MeshBuilder& MeshBuilder::WithoutUvs() {
    // Stays in force after Build, so later meshes from this builder have no uvs either. Clearing
    // what was already added keeps the array either empty or one per position.
    uvs_ = false;
    mesh_.uvs.clear();
    return *this;
}

MeshBuilder& MeshBuilder::Reserve(int vertices, int indices) {
    // The counts are what is still to come, on top of what is already there; negative ones count
    // as 0.
    const size_t v = mesh_.positions.size() + static_cast<size_t>(std::max(vertices, 0));
    mesh_.positions.reserve(v);
    mesh_.normals.reserve(v);
    mesh_.colors.reserve(v);
    if (uvs_) mesh_.uvs.reserve(v);
    mesh_.indices.reserve(mesh_.indices.size() + static_cast<size_t>(std::max(indices, 0)));
    return *this;
}

// Belongs between parts, not after the last one, since Build closes the final run itself. A box,
// this call and another box give the runs {0, 36} and {36, 36}; one more call before Build would
// add an empty third run.
MeshBuilder& MeshBuilder::NewSubMesh() {
    const uint32_t end = static_cast<uint32_t>(mesh_.indices.size());
    subs_.push_back({subStart_, end - subStart_});
    subStart_ = end;
    return *this;
}

MeshPtr MeshBuilder::Build(std::string name) {
    auto out = std::make_shared<Mesh>();
    const uint32_t end = static_cast<uint32_t>(mesh_.indices.size());
    // Without any NewSubMesh call the list stays empty, which Mesh reads as one run over all
    // indices. The end is taken before the indices are moved away.
    if (!subs_.empty()) {
        subs_.push_back({subStart_, end - subStart_});
        mesh_.submeshes = subs_;
    }
    out->name = std::move(name);
    out->positions = std::move(mesh_.positions);
    out->normals = std::move(mesh_.normals);
    out->colors = std::move(mesh_.colors);
    out->uvs = std::move(mesh_.uvs);
    out->indices = std::move(mesh_.indices);
    out->submeshes = std::move(mesh_.submeshes);
    // The arrays grew by doubling; a mesh lives as long as its scene, so it keeps no spare room
    // (a quarter of a city's geometry was capacity never used).
    out->positions.shrink_to_fit();
    out->normals.shrink_to_fit();
    out->colors.shrink_to_fit();
    out->uvs.shrink_to_fit();
    out->indices.shrink_to_fit();
    out->MarkDirty();
    // A moved-from vector is valid but its contents are unspecified, so each is cleared before the
    // builder is used again.
    mesh_.name.clear();
    mesh_.submeshes.clear();
    mesh_.positions.clear();
    mesh_.normals.clear();
    mesh_.colors.clear();
    mesh_.uvs.clear();
    mesh_.indices.clear();
    subs_.clear();
    subStart_ = 0;
    ENG_CHECK(out->Validate().empty(), "MeshBuilder produced an invalid mesh: {}", out->Validate());
    return out;
}

}  // namespace eng
