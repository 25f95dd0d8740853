/*
 * Maps the player's live form to a body; nullptr, also returned without a TransformHandler, tells
 * the caller to keep its target.
 */
#include "game/enemies/droids/PlayerBodies.h"

#include "game/transform/TransformHandler.h"

namespace game::PlayerBodies {

eng::GameObject* ForSight() {
    TransformHandler* th = TransformHandler::instance;
    if (!th || th->currentState == playerstate::flyingBus) return nullptr;
    return th->BodyOf(th->currentState);
}

// Differs from ForSight only in the spaceship, which gives a missile no new target.
eng::GameObject* ForMissile() {
    TransformHandler* th = TransformHandler::instance;
    if (!th) return nullptr;
    switch (th->currentState) {
        case playerstate::spaceShip:
        case playerstate::flyingBus: return nullptr;
        default: return th->BodyOf(th->currentState);
    }
}

}  // namespace game::PlayerBodies
