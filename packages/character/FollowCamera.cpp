/*
 * Drives a three-level rig: the root sits at the look point and carries the yaw, its first child
 * carries the tilt, and that child's first child is the camera. Place does all the work, once per
 * LateUpdate or at once for a snap. It updates the wanted angles, eases the shown ones towards
 * them, then works out the camera's position and shortens it where obstacles are in the way.
 * Nothing moves if either child is missing, so the child order must be kept.
 */
#include "packages/character/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "packages/character/CharacterQueries.h"

#include <algorithm>
#include <cmath>

namespace character {

namespace {
// The exponential makes easing independent of frame rate: at rate 10, one step of 0.1 s covers 63%
// of the way, and so do two of 0.05 s. A rate of 0 or less jumps straight to the goal.
float SmoothFactor(float rate, float dt) { return rate <= 0.0f ? 1.0f : 1.0f - std::exp(-rate * dt); }
// Takes the short way round: halfway from 350 to 10 is 360, not 180.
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
    // Needs the target set first, as the starting yaw and position come from it.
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
    // A NaN or infinite angle would stay in the easing for good, so it is ignored and the old
    // value kept.
    yaw_ = std::isfinite(yaw) ? yaw : yaw_;
    if (std::isfinite(pitch)) pitch_ = eng::Mathf::Clamp(pitch, minVerticalAngle, maxVerticalAngle);
}

void FollowCamera::Detach() { transform().SetParent(nullptr, true); }

void FollowCamera::SnapToTarget() {
    if (target) yaw_ = target->eulerAngles().y;
    Place(0.0f, true);
}

void FollowCamera::Start() {
    // A rig from Create is already placed and keeps its angles. Otherwise the target's heading
    // replaces any yaw set before Start.
    if (!placed_) SnapToTarget();
}

void FollowCamera::LateUpdate() { Place(eng::Time::deltaTime, false); }

void FollowCamera::Place(float dt, bool snap) {
    eng::Transform* p = pivot();
    eng::Transform* cam = cameraTransform();
    if (!p || !cam) return;
    // When locked, look input is not read at all, so the tilt changes only through SetYawPitch or
    // the limits.
    if (lockRotation) {
        if (target) yaw_ = target->eulerAngles().y;
    } else if (readLookInput && !snap) {
        yaw_ += eng::Input::GetAxis(lookXAxis) * lookSensitivityX;
        // Looking up (positive y) lowers the camera's tilt.
        pitch_ -= eng::Input::GetAxis(lookYAxis) * lookSensitivityY;
    }
    // Sorting the limits keeps the clamp valid even when they are given in reverse.
    pitch_ = eng::Mathf::Clamp(pitch_, std::min(minVerticalAngle, maxVerticalAngle), std::max(minVerticalAngle, maxVerticalAngle));
    const float t = snap ? 1.0f : SmoothFactor(rotationSmoothing, dt);
    shownYaw_ = LerpAngle(shownYaw_, yaw_, t);
    shownPitch_ = eng::Mathf::Lerp(shownPitch_, pitch_, t);
    placed_ = true;

    eng::Transform& rig = transform();
    const eng::Vec3 up = eng::Vector3::up;
    // Position is not eased, only rotation is. Without a target the rig stays where it is but can
    // still turn.
    if (target) rig.SetPosition(target->position() + up * targetHeight);
    rig.SetRotation(eng::AngleAxis(shownYaw_, up));
    p->SetLocalPosition(eng::Vector3::zero);
    p->SetLocalRotation(eng::QuatFromEuler({shownPitch_, horizontalAngleOffset, 0}));

    // Height counts from the target's pivot while the offset starts at the look point: height 2
    // with targetHeight 1.5 gives 0.5 up.
    const eng::Vec3 offset(0, height - targetHeight, -distance);
    const float full = glm::length(offset);
    const eng::Vec3 look = p->position();
    const eng::Vec3 wanted = p->TransformPoint(offset);
    eng::Vec3 shown = wanted;
    if (avoidObstacles && full > 1e-4f) {
        // Up to the camera's height over the look point first, then out to the camera: pulled in
        // by a wall behind the player, the camera stays above the player's head, not inside it.
        const eng::Transform& self = target ? BodyRoot(*target) : rig;
        const float radius = SweepRadius();
        // A camera below the look point gets no rise, so the elbow is the look point itself and
        // the leg runs straight to the camera.
        const float rise = std::max(0.0f, wanted.y - look.y);
        const eng::Vec3 elbow = look + up * (rise > 0.0f ? ClearDistance(look, up, rise, radius, self) : 0.0f);
        const eng::Vec3 leg = wanted - elbow;
        const float legLength = glm::length(leg);
        const float clear = legLength > 1e-4f ? ClearDistance(elbow, leg / legLength, legLength, radius, self) : 0.0f;
        // In at once, so nothing is ever seen from inside; back out smoothly once clear. A
        // camera that was not pulled in follows a new distance or tilt straight away.
        if (snap || clear < legReach_ || (!pulledIn_ && clear >= legLength)) legReach_ = clear;
        else legReach_ += (clear - legReach_) * SmoothFactor(returnSmoothing, dt);
        // Easing approaches the full length without reaching it, so the last millimetre counts as
        // arrived. That ends the slow return and lets the camera follow distance changes directly
        // again.
        pulledIn_ = legReach_ < legLength - 1e-3f;
        shown = legLength > 1e-4f ? elbow + leg * (std::min(legReach_, legLength) / legLength) : elbow;
    }
    // The straight line to the look point, which differs from the leg's length when there is an
    // elbow.
    currentDistance_ = eng::Distance(shown, look);
    cam->SetPosition(shown);
    // The view keeps its heading and tilt however far it is pulled in, so aiming does not jump.
    cam->SetLocalRotation(full > 1e-4f ? eng::LookRotation(-offset / full, up) : eng::Quaternion::identity);
}

float FollowCamera::SweepRadius() const {
    // Wide enough to carry the near plane's corners clear of a wall.
    float nearCorner = 0.0f;
    if (const eng::Camera* c = camera()) {
        const float halfHeight = c->nearClipPlane * std::tan(glm::radians(c->fieldOfView) * 0.5f);
        const float aspect = c->aspect() > 0.0f ? c->aspect() : 16.0f / 9.0f;
        // The distance from the camera to a corner of its near plane. A near plane of 0.3, a 60
        // degree view and 16:9 give about 0.46 m, which replaces a smaller obstacleRadius.
        nearCorner = std::sqrt(c->nearClipPlane * c->nearClipPlane + halfHeight * halfHeight * (1.0f + aspect * aspect));
    }
    return std::max(obstacleRadius, nearCorner);
}

float FollowCamera::ClearDistance(const eng::Vec3& from, const eng::Vec3& dir, float length, float radius,
                                  const eng::Transform& self) const {
    // The first hit outside `self` decides, which relies on hits ordered by distance. With a
    // margin of 0.1, a hit at 2 m gives 1.9 and one at 0.05 gives 0, never a negative length.
    for (const eng::RaycastHit& h : eng::Physics::SphereCastAll(from, radius, dir, length, obstacleLayers,
                                                                eng::QueryTriggerInteraction::Ignore))
        if (h.collider && !IsOwnCollider(*h.collider, self)) return std::max(0.0f, h.distance - obstacleMargin);
    return length;
}

}  // namespace character
