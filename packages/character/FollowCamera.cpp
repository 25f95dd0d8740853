#include "packages/character/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "packages/character/CharacterQueries.h"

#include <cmath>

namespace character {

namespace {
float SmoothFactor(float rate, float dt) { return rate <= 0.0f ? 1.0f : 1.0f - std::exp(-rate * dt); }
float LerpAngle(float a, float b, float t) { return a + eng::Mathf::DeltaAngle(a, b) * t; }
}  // namespace

FollowCamera& FollowCamera::Create(const std::string& name, eng::Transform* target, bool mainCamera) {
    eng::GameObject& rig = eng::GameObject::Create(name);
    eng::GameObject& pivot = eng::GameObject::Create("Pivot", rig.transform());
    eng::GameObject& cam = eng::GameObject::Create("Camera", pivot.transform());
    if (mainCamera) cam.tag = "MainCamera";
    cam.AddComponent<eng::Camera>();
    auto& follow = rig.AddComponent<FollowCamera>();
    follow.target = target;
    follow.SnapToTarget();
    return follow;
}

eng::Transform* FollowCamera::pivot() const { return transform().childCount() > 0 ? transform().GetChild(0) : nullptr; }

eng::Transform* FollowCamera::cameraTransform() const {
    eng::Transform* p = pivot();
    return p && p->childCount() > 0 ? p->GetChild(0) : nullptr;
}

eng::Camera* FollowCamera::camera() const {
    eng::Transform* c = cameraTransform();
    return c ? c->gameObject().GetComponent<eng::Camera>() : nullptr;
}

void FollowCamera::SetYawPitch(float yaw, float pitch) {
    yaw_ = std::isfinite(yaw) ? yaw : yaw_;
    if (std::isfinite(pitch)) pitch_ = eng::Mathf::Clamp(pitch, minVerticalAngle, maxVerticalAngle);
}

void FollowCamera::Detach() { transform().SetParent(nullptr, true); }

void FollowCamera::SnapToTarget() {
    if (target) yaw_ = target->eulerAngles().y;
    Place(0.0f, true);
}

void FollowCamera::Start() {
    if (!placed_) SnapToTarget();
}

void FollowCamera::LateUpdate() { Place(eng::Time::deltaTime, false); }

void FollowCamera::Place(float dt, bool snap) {
    eng::Transform* p = pivot();
    eng::Transform* cam = cameraTransform();
    if (!p || !cam) return;
    if (lockRotation) {
        if (target) yaw_ = target->eulerAngles().y;
    } else if (readLookInput && !snap) {
        yaw_ += eng::Input::GetAxis(lookXAxis) * lookSensitivityX;
        // Looking up (positive y) lowers the camera's tilt.
        pitch_ -= eng::Input::GetAxis(lookYAxis) * lookSensitivityY;
    }
    pitch_ = eng::Mathf::Clamp(pitch_, std::min(minVerticalAngle, maxVerticalAngle), std::max(minVerticalAngle, maxVerticalAngle));
    const float t = snap ? 1.0f : SmoothFactor(rotationSmoothing, dt);
    shownYaw_ = LerpAngle(shownYaw_, yaw_, t);
    shownPitch_ = eng::Mathf::Lerp(shownPitch_, pitch_, t);
    placed_ = true;

    eng::Transform& rig = transform();
    const eng::Vec3 up = eng::Vector3::up;
    if (target) rig.SetPosition(target->position() + up * targetHeight);
    rig.SetRotation(eng::AngleAxis(shownYaw_, up));
    p->SetLocalPosition(eng::Vector3::zero);
    p->SetLocalRotation(eng::QuatFromEuler({shownPitch_, horizontalAngleOffset, 0}));

    const eng::Vec3 offset(0, height - targetHeight, -distance);
    const float full = glm::length(offset);
    float reach = full;
    if (avoidObstacles && full > 1e-4f) {
        const eng::Vec3 from = p->position();
        const eng::Vec3 wanted = p->TransformPoint(offset);
        eng::RaycastHit hit;
        const eng::Transform* self = target ? &BodyRoot(*target) : &rig;
        if (RaycastIgnoringSelf(from, wanted - from, full, obstacleLayers, *self, hit))
            reach = eng::Mathf::Clamp(hit.distance - obstacleMargin, std::min(minDistance, full), full);
    }
    currentDistance_ = reach;
    const eng::Vec3 local = full > 1e-4f ? offset * (reach / full) : offset;
    cam->SetLocalPosition(local);
    cam->SetLocalRotation(full > 1e-4f ? eng::LookRotation(-offset / full, up) : eng::Quat(1, 0, 0, 0));
}

}  // namespace character
