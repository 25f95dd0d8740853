// Plane extraction from the combined matrix (rows 4±1, 4±2, 4±3), normalised so distances are metres.
#include "engine/render/Frustum.h"

namespace eng {

Frustum Frustum::FromMatrix(const Mat4& m) {
    const Mat4 t = glm::transpose(m);  // rows of m as columns
    Frustum f;
    f.planes[0] = t[3] + t[0];
    f.planes[1] = t[3] - t[0];
    f.planes[2] = t[3] + t[1];
    f.planes[3] = t[3] - t[1];
    f.planes[4] = t[3] + t[2];
    f.planes[5] = t[3] - t[2];
    for (Vec4& p : f.planes) {
        const float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& p : planes) {
        const Vec3 n(p);
        const float r = glm::dot(b.extents, glm::abs(n));
        if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
}

bool Frustum::Contains(const Vec3& q) const {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), q) + p.w < 0) return false;
    return true;
}

}  // namespace eng
