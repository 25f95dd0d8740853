/*
 * Finds the body and the brain on demand and caches them; a failed lookup leaves the cache empty,
 * so the next call searches again.
 */
#include "game/enemies/droids/MovementMotor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/droids/AI.h"

namespace game {

eng::Rigidbody* MovementMotor::rigidbody() {
    if (!rigidbody_) rigidbody_ = GetComponent<eng::Rigidbody>();
    return rigidbody_.get();
}

AI* MovementMotor::ai() {
    if (!ai_) ai_ = gameObject().GetComponentInChildren<AI>(true);
    return ai_.get();
}

// A droid with no brain counts as not ready.
bool MovementMotor::BrainReady() {
    AI* brain = ai();
    return brain && brain->IsReady();
}

}  // namespace game
