#include "packages/vehicle/VehicleCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "packages/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

void VehicleCamera::SetTarget(eng::Transform* target) {
    target_ = target;
    snap_ = true;
    fit_ = {0, 0, 0};
    onRoad_ = target && target->gameObject().GetComponent<CarController>();
    if (!target) return;
    // Measure the body in its own frame from its renderers: how far it reaches behind and above
    // its pivot beyond what a car of about 4.5 m by 1.5 m would.
    const eng::Mat4 toLocal = glm::inverse(target->localToWorldMatrix());
    float back = 0.0f, top = 0.0f;
    for (const eng::MeshRenderer* r : target->gameObject().GetComponentsInChildren<eng::MeshRenderer>()) {
        const eng::Bounds b = r->bounds();
        for (int i = 0; i < 8; ++i) {
            const eng::Vec3 corner{i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z};
            const eng::Vec3 local = eng::Vec3(toLocal * eng::Vec4(corner, 1.0f));
            back = std::max(back, -local.z);
            top = std::max(top, local.y);
        }
    }
    fit_ = {0, std::max(0.0f, top - 1.5f), std::max(0.0f, back - 2.25f)};
}

void VehicleCamera::SetTarget(CarController& car) { SetTarget(&car.transform()); }

void VehicleCamera::SetView(CameraView view) {
    if (view != view_) snap_ = true;
    view_ = view;
}

void VehicleCamera::NextView() { SetView(static_cast<CameraView>((static_cast<int>(view_) + 1) % kCameraViewCount)); }

float VehicleCamera::ChaseFovAt(float kmh) const {
    return eng::Mathf::Lerp(chaseFovMin, chaseFovMax, fovFullSpeed > 0.0f ? kmh / fovFullSpeed : 1.0f);
}

void VehicleCamera::LateUpdate() {
    if (!changeViewKey.empty() && eng::Input::GetKeyDown(changeViewKey)) NextView();
    Place(eng::Time::deltaTime);
    if (onViewUpdate) onViewUpdate(view_);
}

void VehicleCamera::Place(float dt) {
    eng::Transform* t = target_.get();
    if (!t) return;
    const eng::Vec3 pos = t->position();
    const eng::Rigidbody* body = t->gameObject().GetComponent<eng::Rigidbody>();
    if (body && !body->isKinematic()) speed_ = glm::length(body->velocity()) * 3.6f;
    else if (!snap_ && dt > 0.0f) speed_ = eng::Distance(pos, lastTargetPos_) / dt * 3.6f;
    lastTargetPos_ = pos;

    eng::Camera* cam = GetComponent<eng::Camera>();
    eng::Transform& self = transform();
    switch (view_) {
        case CameraView::Chase: {
            // Behind the target's heading, flattened so a pitching car does not swing the view.
            eng::Vec3 back = -eng::ProjectOnPlane(t->forward(), eng::Vector3::up);
            if (glm::length(back) < 1e-3f) back = -eng::Vector3::forward;
            back = glm::normalize(back);
            const eng::Vec3 up = eng::Vector3::up;
            const eng::Vec3 extra = fitChaseToTarget ? fit_ : eng::Vec3{0, 0, 0};
            // On the road a long, tall body is seen from higher and further back, and the view
            // looks past its nose at the road it is about to drive on rather than at its roof.
            // Anything else (a plane) is only moved back by its size and looked at over its top.
            const eng::Vec3 wanted = onRoad_ ? pos + back * (chaseDistance + extra.z * kFitBack) + up * (chaseHeight + extra.y * kFitUp)
                                             : pos + back * (chaseDistance + extra.z) + up * (chaseHeight + extra.y * 1.6f);
            const eng::Vec3 lookAt = onRoad_ ? pos - back * (chaseLookAhead + extra.z * kFitAhead) + up * chaseLookHeight
                                             : pos + up * (chaseLookHeight + extra.y);
            const float k = (snap_ || chaseDamping <= 0.0f) ? 1.0f : 1.0f - std::exp(-chaseDamping * dt);
            chasePos_ = snap_ ? wanted : eng::Lerp(chasePos_, wanted, k);
            const eng::Vec3 view = lookAt - chasePos_;
            if (glm::length(view) > 1e-4f) self.SetRotation(eng::LookRotation(glm::normalize(view), up));
            self.SetPosition(avoidObstacles ? ClearOfObstacles(pos + up * chaseLookHeight, chasePos_, dt) : chasePos_);
            if (cam) cam->fieldOfView = ChaseFovAt(speed_);
            break;
        }
        case CameraView::FirstPerson:
            self.SetPositionAndRotation(t->TransformPoint(firstPersonOffset), t->rotation());
            if (cam) cam->fieldOfView = firstPersonFov;
            break;
        case CameraView::Wheel:
            self.SetPositionAndRotation(t->TransformPoint(wheelOffset), t->rotation());
            if (cam) cam->fieldOfView = wheelFov;
            break;
    }
    snap_ = false;
}

float VehicleCamera::SweepRadius() const {
    // Wide enough to carry the near plane's corners clear of a wall.
    float nearCorner = 0.0f;
    if (const eng::Camera* c = GetComponent<eng::Camera>()) {
        const float halfHeight = c->nearClipPlane * std::tan(glm::radians(c->fieldOfView) * 0.5f);
        const float aspect = c->aspect() > 0.0f ? c->aspect() : 16.0f / 9.0f;
        nearCorner = std::sqrt(c->nearClipPlane * c->nearClipPlane + halfHeight * halfHeight * (1.0f + aspect * aspect));
    }
    return std::max(obstacleRadius, nearCorner);
}

float VehicleCamera::ClearDistance(const eng::Vec3& from, const eng::Vec3& dir, float length, float radius) const {
    const eng::Transform* own = target_.get();
    for (const eng::RaycastHit& h : eng::Physics::SphereCastAll(from, radius, dir, length, obstacleLayers,
                                                                eng::QueryTriggerInteraction::Ignore)) {
        if (!h.collider) continue;
        const eng::Rigidbody* body = h.collider->attachedRigidbody();
        const bool mine = own && (h.collider->transform().IsChildOf(*own) || (body && body->transform().IsChildOf(*own)));
        if (!mine) return std::max(0.0f, h.distance - obstacleMargin);
    }
    return length;
}

eng::Vec3 VehicleCamera::ClearOfObstacles(const eng::Vec3& origin, const eng::Vec3& wanted, float dt) {
    // Up from the target to the camera's height first, then back to the camera: against a wall
    // the view stays above the roof instead of inside the body.
    const eng::Vec3 up = eng::Vector3::up;
    const float radius = SweepRadius();
    const float rise = std::max(0.0f, wanted.y - origin.y);
    const eng::Vec3 elbow = origin + up * (rise > 0.0f ? ClearDistance(origin, up, rise, radius) : 0.0f);
    const eng::Vec3 leg = wanted - elbow;
    const float legLength = glm::length(leg);
    if (legLength <= 1e-4f) return elbow;
    const float clear = ClearDistance(elbow, leg / legLength, legLength, radius);
    // In at once, so nothing is ever seen from inside; back out smoothly once clear.
    if (snap_ || clear < legReach_ || (!pulledIn_ && clear >= legLength)) legReach_ = clear;
    else legReach_ += (clear - legReach_) * (returnSmoothing <= 0.0f ? 1.0f : 1.0f - std::exp(-returnSmoothing * dt));
    pulledIn_ = legReach_ < legLength - 1e-3f;
    return elbow + leg * (std::min(legReach_, legLength) / legLength);
}

}  // namespace vehicle
