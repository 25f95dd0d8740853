/*
 * Evaluate blends four neighbouring waypoints fetched through At, whose index rule spares the
 * first and last segments a special case; Tangent samples Evaluate on both sides of t.
 */
#include "packages/waypoints/WaypointPath.h"

#include <cmath>

namespace waypoints {

int WaypointPath::SegmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    return loop ? n : n - 1;
}

const eng::Vec3& WaypointPath::At(int i) const {
    const int n = static_cast<int>(points.size());
    // Adding n before the second remainder brings negative indices into range: with 4 points, -1
    // gives 3.
    if (loop) return points[static_cast<size_t>(((i % n) + n) % n)];
    return points[static_cast<size_t>(std::clamp(i, 0, n - 1))];
}

eng::Vec3 WaypointPath::Evaluate(float t) const {
    const int segments = SegmentCount();
    if (segments == 0) return FirstPoint();
    t = loop ? eng::Mathf::Repeat(t, static_cast<float>(segments)) : eng::Mathf::Clamp(t, 0.0f, static_cast<float>(segments));
    int i = static_cast<int>(std::floor(t));
    // An open path's end belongs to its last segment: with 4 points, t = 3 gives i = 2 and u = 1,
    // the last waypoint.
    if (i >= segments) i = segments - 1;
    const float u = t - static_cast<float>(i), u2 = u * u, u3 = u2 * u;
    const eng::Vec3 &p0 = At(i - 1), &p1 = At(i), &p2 = At(i + 1), &p3 = At(i + 2);
    // Centripetal shape is not needed for gentle flight paths; the uniform form passes every point.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

eng::Vec3 WaypointPath::Tangent(float t) const {
    if (SegmentCount() == 0) return eng::Vector3::forward;
    // At an open end the clamp in Evaluate makes this a one-sided difference.
    const eng::Vec3 d = Evaluate(t + 0.01f) - Evaluate(t - 0.01f);
    return glm::dot(d, d) > 1e-8f ? glm::normalize(d) : eng::Vector3::forward;
}

float WaypointPath::SegmentLength(int i) const { return eng::Distance(At(i), At(i + 1)); }

}  // namespace waypoints
