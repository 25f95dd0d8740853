/*
 * Advances an angle each physics step and computes the jet's place from it, so knocks cannot build
 * up into drift. Aiming and firing run separately, each frame.
 */
#include "game/modes/SpaceBattleJet.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/transform/TransformHandler.h"
#include "packages/weapons/WeaponController.h"

#include <cmath>

namespace game {

eng::Vec3 SpaceBattleJet::PathPoint(float a) const {
    // The height runs at twice the angle, so it peaks twice a lap: with bob 12, a quarter of pi is
    // 12 m up and half of pi is level again.
    return patrolCentre + eng::Vec3{std::cos(a) * radius, std::sin(a * 2.0f) * bob, std::sin(a) * radius};
}

void SpaceBattleJet::Start() { transform().SetPosition(PathPoint(angle)); }

void SpaceBattleJet::FixedUpdate() {
    if (radius <= 0.0f) return;
    // Speed over radius is radians per second: 25 / 100 = 0.25, a lap in about 25 s.
    const float step = speed / radius * eng::Time::fixedDeltaTime * (clockwise ? -1.0f : 1.0f);
    angle = std::fmod(angle + step, 2.0f * glm::pi<float>());
    const eng::Vec3 next = PathPoint(angle);
    // Looking four steps on makes the nose follow the climb and the direction of travel.
    const eng::Vec3 ahead = PathPoint(angle + step * 4.0f) - next;
    const eng::Quat facing = glm::length(ahead) > 1e-4f ? eng::LookRotation(glm::normalize(ahead), {0, 1, 0})
                                                        : transform().rotation();
    if (auto* rb = GetComponent<eng::Rigidbody>()) {
        rb->MovePosition(next);
        rb->MoveRotation(facing);
    } else {
        transform().SetPositionAndRotation(next, facing);
    }
}

void SpaceBattleJet::Update() {
    TransformHandler* th = TransformHandler::instance;
    eng::GameObject* body = th ? th->BodyOf(th->currentState) : nullptr;
    if (!gun || !muzzle || !body || !body->activeInHierarchy()) return;
    const eng::Vec3 to = body->transform().position() + eng::Vec3{0, 1, 0} - muzzle->position();
    if (glm::length(to) > fireRange) return;
    muzzle->LookAt(muzzle->position() + to);
    gun->Fire();
}

}  // namespace game
