// Camera maths in the left-handed world: the view looks down +Z, so the LH projections apply.
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderWorld.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace eng {

Camera* Camera::main() {
    for (Camera* c : RenderWorld::Cameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderWorld::Cameras(); }
int Camera::allCamerasCount() { return static_cast<int>(RenderWorld::Cameras().size()); }

void Camera::OnEnable() { RenderWorld::Add(*this); }
void Camera::OnDisable() { RenderWorld::Remove(*this); }

Vec2 Camera::targetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return ScreenSize();
}

Vec4 Camera::pixelRect() const {
    const Vec2 s = targetSize();
    const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    // Both edges are clamped before the size is taken, so a viewport that hangs over the target is
    // cut off, not shifted: rect (0.5, 0, 1, 1) on 1920x1080 gives (960, 0, 960, 1080).
    const float x1 = Mathf::Clamp01(rect.x + rect.z), y1 = Mathf::Clamp01(rect.y + rect.w);
    return {std::round(x0 * s.x), std::round(y0 * s.y), std::round((x1 - x0) * s.x), std::round((y1 - y0) * s.y)};
}

float Camera::aspect() const {
    const Vec4 r = pixelRect();
    // An empty viewport counts as square, which keeps zero and infinity out of the projection
    // matrix.
    return r.w > 0 && r.z > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is left out of the pose, so a scaled object does not stretch what its camera sees.
    const Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
    // A perspective matrix needs near above zero and far beyond near; the limits keep it
    // invertible for ScreenPointToRay.
    const float n = std::max(nearClipPlane, 1e-4f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-2f, 179.0f)), aspect(), n, f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = viewProjectionMatrix() * Vec4(world, 1.0f);
    // clip.w reaches zero in the camera's own plane. Behind it w is negative under perspective,
    // which mirrors x and y, so callers must check z before using them.
    const float w = std::fabs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    const Vec3 view = Vec3(worldToCameraMatrix() * Vec4(world, 1.0f));
    return {clip.x / w * 0.5f + 0.5f, 0.5f - clip.y / w * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Ray ray = ScreenPointToRay({screen.x, screen.y});
    // The ray's direction has a forward part of cos(angle off axis); scale so z is depth.
    const float along = glm::dot(ray.direction, transform().forward());
    const Vec3 nearPoint = ray.origin;
    const float nearDepth = glm::dot(nearPoint - transform().position(), transform().forward());
    // The ray starts on the near plane, so that depth is taken off first: for z = 10 on the axis
    // with near 0.3, t is 9.7.
    const float t = along > 1e-6f ? (screen.z - nearDepth) / along : 0.0f;
    return ray.GetPoint(t);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec4 r = pixelRect();
    const float nx = r.z > 0 ? (screen.x - r.x) / r.z * 2.0f - 1.0f : 0.0f;
    const float ny = r.w > 0 ? 1.0f - (screen.y - r.y) / r.w * 2.0f : 0.0f;
    const Mat4 inv = glm::inverse(viewProjectionMatrix());
    // The pixel is unprojected at both ends of GL's depth range, -1 for near and 1 for far.
    // Dividing by w is what turns each result back into a world position.
    Vec4 a = inv * Vec4(nx, ny, -1.0f, 1.0f);
    Vec4 b = inv * Vec4(nx, ny, 1.0f, 1.0f);
    a /= a.w;
    b /= b.w;
    return Ray(Vec3(a), Vec3(b) - Vec3(a));
}

}  // namespace eng
