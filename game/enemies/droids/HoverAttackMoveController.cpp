/*
 * Each frame wakes the brain, steers the motor to a point short of the target and fires while the
 * weapon has the target in range.
 */
#include "game/enemies/droids/HoverAttackMoveController.h"

#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/AISight.h"
#include "game/enemies/droids/IMovementMotor.h"
#include "game/enemies/droids/IWeapon.h"

namespace game {

void HoverAttackMoveController::Update() {
    AI* brain = WakeBrain();
    IMovementMotor* m = motor();
    if (!brain || !m || !brain->sight) return;
    const eng::Vec3 d = brain->sight->GetPlayerNearestDirection(kStopShort);
    // The distance is measured to the stopping point, not to the target itself.
    if (glm::length(d) < targetDistanceMin) m->movementDirection *= kBrake;
    else m->movementDirection = eng::Normalized(d);
    if (IWeapon* w = weapon(); w && player() && w->IsInRange(*player())) w->Fire();
}

}  // namespace game
