/*
 * Watches the height of the player's current body on each physics step and sets it back on the
 * static ground at the same x and z once it drops below floorY. TransformHandler names the body,
 * and an inactive one is skipped, so a form hidden during a switch is left alone.
 */
#include "game/transform/FallRescue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/transform/TransformHandler.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/GroundPlacement.h"

namespace game {
namespace {

constexpr float kSkyHeight = 500.0f;  // metres: above the tallest tower
constexpr float kRobotLift = 0.5f;    // metres over the surface the robot is set down on

}  // namespace

float FallRescue::GroundHeightAt(float x, float z) {
    // The search starts at y 500 with a reach of 1000.
    return vehicle::StaticGroundUnder({x, kSkyHeight, z}, kSkyHeight * 2, Layers::kStandOnMask).value_or(0.0f);
}

void FallRescue::FixedUpdate() {
    const TransformHandler* th = TransformHandler::instance;
    if (!th) return;
    eng::GameObject* body = th->BodyOf(th->currentState);
    if (body && body->activeInHierarchy() && body->transform().position().y < floorY) Rescue(*body);
}

void FallRescue::Rescue(eng::GameObject& body) {
    const eng::Vec3 lost = body.transform().position();
    const eng::Vec3 spot{lost.x, GroundHeightAt(lost.x, lost.z), lost.z};
    eng::Log::Warn("{} fell through the ground at ({:.1f}, {:.1f}, {:.1f}); set back on it at y {:.1f}", body.name,
                   lost.x, lost.y, lost.z, spot.y);
    // A car set on its wheels is finished here; the lift and the velocity reset below serve bodies
    // without a CarController and cars that could not be placed.
    if (auto* car = body.GetComponent<vehicle::CarController>(); car && vehicle::PlaceOnGround(*car, spot)) return;
    body.transform().SetPosition(spot + eng::Vec3{0, kRobotLift, 0});
    if (auto* rb = body.GetComponent<eng::Rigidbody>()) {
        rb->SetVelocity({0, 0, 0});
        rb->SetAngularVelocity({0, 0, 0});
    }
    eng::Physics::SyncTransforms();
}

}  // namespace game
