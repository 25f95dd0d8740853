/*
 * Both operations funnel into one helper that picks a usable reset point, moves the given body
 * there and clears its motion.
 */
#include "game/transform/AeroPlaneResetCustom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

const eng::OpTable& AeroPlaneResetCustom::Ops() const {
    static const eng::OpTable table{
        eng::Op("ResetPlane", &AeroPlaneResetCustom::ResetPlane),
        eng::Op("ResetFlyingCar", &AeroPlaneResetCustom::ResetFlyingCar),
    };
    return table;
}

void AeroPlaneResetCustom::ResetPlane() { ResetToRandomPoint(aeroPlane.get()); }
void AeroPlaneResetCustom::ResetFlyingCar() { ResetToRandomPoint(flyingCar.get()); }

bool AeroPlaneResetCustom::ResetToRandomPoint(eng::GameObject* body) {
    std::vector<eng::Transform*> points;
    // Empty entries are dropped first, so the pick below falls on a real transform and a partly
    // filled list still works.
    for (const auto& p : resetPoints)
        if (p) points.push_back(p.get());
    if (!body || points.empty()) {
        eng::Log::Warn("AeroPlaneResetCustom: nothing to reset ({})", body ? "no reset points" : "no body");
        return false;
    }
    // The result is used as an index without a check, so the upper bound has to be exclusive: with
    // three points, only 0, 1 or 2 may come back.
    const eng::Transform& point = *points[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(points.size())))];
    body->transform().SetPositionAndRotation(point.position(), point.rotation());
    // A body put down still tumbling would be stuck again at once.
    if (auto* rb = body->GetComponent<eng::Rigidbody>()) {
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
    return true;
}

}  // namespace game
