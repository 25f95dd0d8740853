// Rotation helpers that glm does not give in the engine's convention.
#include "engine/core/Math.h"

namespace eng {

// glm indexes matrices as [column][row], so m[2] is the rotated forward axis, whose y component is
// minus the sine of the pitch.
Vec3 EulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read pitch from m[2][1] (row 1, column 2).
    const glm::mat3 m = glm::mat3_cast(q);
    const float sinX = -m[2][1];
    float x, y, z;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and cannot
    // be told apart. Pitch snaps to 90 degrees either way, roll becomes 0 and yaw carries the
    // combined turn.
    if (std::fabs(sinX) > 0.9999f) {
        x = std::copysign(Mathf::PI / 2.0f, sinX);
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    } else {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    // Maps -90 to 270, and turns values a rounding error below 360 into 0.
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        if (d >= 359.9999f) d = 0.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    const float len = glm::length(forwardIn);
    if (len < 1e-6f) return Quaternion::identity;
    const Vec3 f = forwardIn / len;
    Vec3 r = glm::cross(upIn, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: pick any perpendicular right.
        r = glm::cross(std::fabs(f.x) < 0.9f ? Vector3::right : Vector3::forward, f);
        // The second cross keeps right near the chosen axis: for f = (0,1,0) the first gives
        // (0,0,1), this one (1,0,0).
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Vec3& a, const Vec3& b) {
    const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (d < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// The axis decides only the sign; the vectors are not projected onto its plane. From forward to
// right about up gives +90, the reverse -90.
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
    const float unsignedAngle = Angle(a, b);
    const float sign = glm::dot(axis, glm::cross(a, b)) < 0 ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

// q and -q are the same rotation, hence the absolute value. Differences under about 0.16 degrees
// count as 0, which RotateTowards uses to finish exactly on its target and avoid dividing by zero.
float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vec3 MoveTowards(const Vec3& cur, const Vec3& target, float maxDistance) {
    const Vec3 d = target - cur;
    const float dist = glm::length(d);
    // The zero test matters when maxDistance is negative, where the first test fails and the
    // division below would be by zero.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return cur + d / dist * maxDistance;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

// Turns the direction and blends the length separately: halfway from (1,0,0) to (0,3,0) is 45
// degrees round with length 2. Parallel or opposite vectors leave rel near zero and define no
// turning plane, so they fall back to Lerp.
Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    t = Mathf::Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
    const Vec3 na = a / la, nb = b / lb;
    const float dot = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    Vec3 rel = nb - na * dot;
    if (glm::length(rel) < 1e-6f) return Lerp(a, b, t);
    rel = glm::normalize(rel);
    return (na * std::cos(theta) + rel * std::sin(theta)) * (la + (lb - la) * t);
}

}  // namespace eng
