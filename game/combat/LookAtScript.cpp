/*
 * Chooses the object to face once, in Start, from the state the transform handler is in at that
 * moment.
 */
#include "game/combat/LookAtScript.h"

#include "game/transform/TransformHandler.h"

namespace game {

void LookAtScript::Start() {
    TransformHandler* th = TransformHandler::instance;
    if (!th) return;
    eng::Ref<eng::GameObject> form;
    switch (th->currentState) {
        case playerstate::heli: form = th->heliCopter; break;
        case playerstate::spaceShip: form = th->spaceShip; break;
        case playerstate::flyingcar: form = th->flyingCar; break;
        case playerstate::flyingBus: form = th->flyingBus; break;
        // Any other state keeps the target set in the scene, as does a missing handler or an unset
        // form object.
        default: return;
    }
    if (form) flyingCar = form->transform();
}

}  // namespace game
