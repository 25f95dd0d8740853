/*
 * Each LateUpdate shrinks the sphere to the tightest limit among the perspective cameras that draw
 * its layer to the screen, with LargestRadius giving the limit for one camera.
 */
#include "content/bodies/FlashViewLimit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace content {

float FlashViewLimit::LargestRadius(float distance, float fovDegrees, float share) {
    // A sphere of radius r at distance d spans tan(asin(r / d)) / tan(fov / 2) of the height.
    const float t = share * std::tan(glm::radians(fovDegrees) * 0.5f);
    // Sine of the angle whose tangent is t, times the distance: share 0.35 at 90 degrees gives t =
    // 0.35, so 10 m allows about 3.30 m.
    return std::max(0.0f, distance) * t / std::sqrt(1.0f + t * t);
}

void FlashViewLimit::LateUpdate() {
    eng::Transform& self = transform();
    const float scale = self.localScale().x;
    float allowed = radius * scale;
    for (const eng::Camera* c : eng::Camera::allCameras()) {
        if (c->targetTexture || c->orthographic || !(c->cullingMask & (1u << gameObject().layer))) continue;
        const float d = eng::Distance(c->transform().position(), self.position());
        allowed = std::min(allowed, LargestRadius(d, c->fieldOfView, maxViewShare));
    }
    // The floor keeps the scale above zero when a camera sits at the centre.
    if (radius > 0.0f && allowed < radius * scale) self.SetLocalScale(eng::Vec3(std::max(allowed / radius, 1e-4f)));
}

}  // namespace content
