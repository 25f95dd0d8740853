/*
 * Switches an enemy robot's rigidbody between kinematic and free. Planting runs the overlap query
 * first, freeing skips it, and the per-step check repeats it while the body is planted and still
 * kinematic. The planted flag records the stance last asked for, so it can stay true after the
 * body has been released to a vehicle.
 */
#include "game/enemies/RobotEnemyAIStance.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/TranslateTowardsRobot.h"

namespace game {

bool HeavierPlayerBodyAgainst(const eng::GameObject& robot) {
    const auto* own = robot.GetComponent<eng::Rigidbody>();
    const auto* shape = robot.GetComponent<eng::Collider>();
    if (!own || !shape) return false;
    const eng::Bounds b = shape->bounds();
    // Added to the half extents, the reach pads both sides of each axis: a collider 1 m wide is
    // searched over 2.5 m.
    const eng::Vec3 reach{RobotEnemyAIStance::kReach, RobotEnemyAIStance::kReach, RobotEnemyAIStance::kReach};
    // Asked of every planted robot each physics step: only dynamic bodies can be the vehicle.
    for (eng::Collider* c : eng::Physics::OverlapBoxOfDynamicBodies(b.center, b.extents + reach, eng::Quat(1, 0, 0, 0),
                                                                    eng::Physics::AllLayers,
                                                                    eng::QueryTriggerInteraction::Ignore)) {
        const eng::Rigidbody* other = c->attachedRigidbody();
        // Strictly heavier: a player body of equal mass does not free the robot.
        if (other && other != own && !other->isKinematic() && other->mass() > own->mass() &&
            other->gameObject().CompareTag("Player"))
            return true;
    }
    return false;
}

void RobotEnemyAIStance::Plant(eng::GameObject& robot) {
    auto* body = robot.GetComponent<eng::Rigidbody>();
    if (!body) return;
    planted_ = true;
    body->SetKinematic(!HeavierPlayerBodyAgainst(robot));
}

void RobotEnemyAIStance::Free(eng::GameObject& robot) {
    planted_ = false;
    if (auto* body = robot.GetComponent<eng::Rigidbody>()) body->SetKinematic(false);
}

void RobotEnemyAIStance::GiveWay(eng::GameObject& robot) {
    if (!planted_) return;
    auto* body = robot.GetComponent<eng::Rigidbody>();
    // A pull of the hammer magnet holds the body itself.
    if (!body || !body->isKinematic() || TranslateTowardsRobot::AnyPulling(robot)) return;
    // planted_ stays set, so the body remains free after the vehicle has gone, until Plant decides
    // again.
    if (HeavierPlayerBodyAgainst(robot)) body->SetKinematic(false);
}

}  // namespace game
