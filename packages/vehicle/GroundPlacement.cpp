#include "packages/vehicle/GroundPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vehicle {
namespace {

/// Static scenery only: anything with a rigid body (a character, an enemy, traffic, even a
/// kinematic one) moves away from under the car.
bool IsGround(const eng::RaycastHit& hit) { return hit.rigidbody == nullptr; }

}  // namespace

std::optional<float> StaticGroundUnder(const eng::Vec3& from, float reach, uint32_t layerMask) {
    for (const eng::RaycastHit& hit :
         eng::Physics::RaycastAll(from, eng::Vector3::down, reach, layerMask, eng::QueryTriggerInteraction::Ignore))
        if (IsGround(hit)) return hit.point.y;
    return std::nullopt;
}

eng::Quat UprightRotation(const eng::Quat& rotation) {
    eng::Vec3 ahead = rotation * eng::Vector3::forward;
    ahead.y = 0;
    if (glm::length(ahead) < 0.2f) {
        // Nose or tail down: the roof points the way the car was going (or back; either reads).
        ahead = rotation * eng::Vector3::up;
        ahead.y = 0;
    }
    if (glm::length(ahead) < 1e-4f) return eng::Quaternion::identity;
    ahead = glm::normalize(ahead);
    return eng::AngleAxis(std::atan2(ahead.x, ahead.z) * eng::Mathf::Rad2Deg, eng::Vector3::up);
}

bool PlaceOnGround(CarController& car, const eng::Vec3& near, const GroundPlacementOptions& options) {
    eng::Transform& root = car.transform();
    const eng::Quat upright = UprightRotation(root.rotation());
    const eng::Quat toCar = glm::inverse(root.rotation());
    eng::Rigidbody* body = car.rigidbody();
    const float mass = body ? body->mass() : 0.0f;
    const float g = std::fabs(eng::Physics::gravity().y);
    const int wheelCount = std::max<int>(1, static_cast<int>(car.wheels().size()));

    // Each wheel asks for the root height that puts it at rest on the ground under it; the car
    // takes the highest, so no wheel starts below the surface (the others settle onto theirs).
    std::optional<float> rootY;
    for (const CarWheel& w : car.wheels()) {
        const eng::WheelCollider* c = w.collider.get();
        if (!c) continue;
        const eng::Vec3 hub = toCar * (c->transform().TransformPoint(c->center()) - root.position());
        const eng::Vec3 at = near + upright * hub;
        const std::optional<float> ground =
            StaticGroundUnder({at.x, near.y + options.castHeight, at.z}, options.reach, options.layerMask);
        if (!ground) continue;
        const float spring = std::max(1.0f, c->suspensionSpring().spring);
        const float sag = std::min(c->suspensionDistance(), mass * g / static_cast<float>(wheelCount) / spring);
        const float y = *ground + c->radius() + c->suspensionDistance() - sag - hub.y;
        rootY = rootY ? std::max(*rootY, y) : y;
    }
    if (rootY) root.SetPositionAndRotation({near.x, *rootY, near.z}, upright);
    else root.SetRotation(upright);
    if (body) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    eng::Physics::SyncTransforms();
    return rootY.has_value();
}

}  // namespace vehicle
