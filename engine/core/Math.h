// Vectors, quaternions and the small helpers gameplay code leans on. The world is
// left-handed and Y-up: +Z is forward, +X is right; Euler angles are degrees, applied
// Z, then X, then Y (roll, pitch, yaw), so authored rotations read the way designers wrote them.
#pragma once

#define GLM_FORCE_DEPTH_ZERO_TO_ONE_DISABLED
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Vector3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
}  // namespace Vector3

namespace Quaternion {
/// No rotation (w = 1).
inline constexpr Quat identity{1, 0, 0, 0};
}  // namespace Quaternion

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
/// True when a and b differ by less than a relative epsilon (absolute near zero).
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
/// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace Mathf

/// Rotation from Euler degrees (x pitch, y yaw, z roll), applied Z, X, then Y.
inline Quat QuatFromEuler(const Vec3& deg) {
    const Vec3 r = deg * Mathf::Deg2Rad;
    return glm::angleAxis(r.y, Vector3::up) * glm::angleAxis(r.x, Vector3::right) *
           glm::angleAxis(r.z, Vector3::forward);
}
/// Euler degrees of a rotation, each in [0, 360); the inverse of QuatFromEuler.
Vec3 EulerFromQuat(const Quat& q);
/// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vector3::up);
/// Rotation about `axis` by `degrees`.
inline Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, glm::normalize(axis));
}
/// Unsigned angle in degrees between two vectors (0 when either is zero).
float Angle(const Vec3& a, const Vec3& b);
/// Signed angle in degrees from a to b about `axis`.
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);
/// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
Vec3 MoveTowards(const Vec3& cur, const Vec3& target, float maxDistance);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vec3 Normalized(const Vec3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3::zero;
}
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n) {
    const float m = glm::dot(n, n);
    return m < Mathf::Epsilon ? v : v - n * glm::dot(v, n) / m;
}

/// Colour with alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static Color Lerp(const Color& x, const Color& y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace eng
