/*
 * Wakes the brain when enabled, then each frame eases the head towards the player and tries a
 * shot. The two are independent: a head stopped at the edge of its arc still fires if the weapon
 * has the player in range.
 */
#include "game/enemies/droids/StaticAttackController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/AISight.h"
#include "game/enemies/droids/IWeapon.h"

namespace game {

void StaticAttackController::OnEnable() {
    if (AI* brain = ai()) brain->Activate(true);
}

void StaticAttackController::Update() {
    AI* brain = ReadyBrain();
    if (!brain || !brain->sight || !head) return;
    const eng::Vec3 t = eng::Normalized(lockVerticalRotation ? brain->sight->playerDirectionHorizontal()
                                                             : brain->sight->playerDirection());
    const eng::Vec3 forward = head->forward();
    const eng::Vec3 next = forward + (t - forward) * eng::Mathf::Clamp01(eng::Time::deltaTime * rotationSpeed);
    if (next != eng::Vector3::zero) {
        const eng::Quat q = eng::LookRotation(next, eng::Vector3::up);
        // The arc is measured from the droid's body, or from this object when there is none.
        const eng::Transform* base = character() ? character() : &transform();
        const float dot = std::fabs(glm::dot(base->rotation(), q));
        // The absolute value is needed because q and -q are the same rotation, and the cap keeps
        // rounding from pushing acos out of its domain. A dot of 0.7071 gives 90 degrees, which a
        // 120 degree arc refuses.
        const float degrees = 2.0f * std::acos(std::min(dot, 1.0f)) * eng::Mathf::Rad2Deg;
        if (degrees < rotationAngle * 0.5f) head->SetRotation(q);
    }
    if (IWeapon* w = weapon(); w && player() && w->IsInRange(*player())) w->Fire();
}

}  // namespace game
