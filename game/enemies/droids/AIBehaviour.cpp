/*
 * Gives the droid behaviours one cached way to the brain: the other accessors go through ai() and
 * pass a missing brain on as nullptr, so callers must test each result.
 */
#include "game/enemies/droids/AIBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/AISight.h"

namespace game {

AI* AIBehaviour::ai() {
    if (!ai_) {
        eng::Transform* above = transform().parent();
        // Only a found brain is kept, so a failed search runs again on the next call. Without a
        // parent only this object itself is searched.
        ai_ = above ? above->gameObject().GetComponentInChildren<AI>(true) : GetComponent<AI>();
    }
    return ai_.get();
}

eng::Transform* AIBehaviour::player() {
    AI* brain = ai();
    return brain && brain->sight ? brain->sight->player.get() : nullptr;
}

eng::Transform* AIBehaviour::character() {
    AI* brain = ai();
    return brain ? brain->character.get() : nullptr;
}

IMovementMotor* AIBehaviour::motor() {
    AI* brain = ai();
    return brain ? brain->motor() : nullptr;
}

IWeapon* AIBehaviour::weapon() {
    AI* brain = ai();
    return brain ? brain->weapon() : nullptr;
}

AI* AIBehaviour::ReadyBrain() {
    AI* brain = ai();
    return brain && brain->IsReady() ? brain : nullptr;
}

AI* AIBehaviour::WakeBrain() {
    AI* brain = ai();
    if (!brain) return nullptr;
    if (!brain->IsActive()) brain->Activate(true);
    // Asked again after Activate(), since a brain just switched on may not be ready yet.
    return brain->IsReady() ? brain : nullptr;
}

}  // namespace game
