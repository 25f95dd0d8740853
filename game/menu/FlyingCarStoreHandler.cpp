/*
 * Paints slots 0 and 1 of the first body renderer and every slot of the others, and picks a new
 * flight whenever the object is enabled.
 */
#include "game/menu/FlyingCarStoreHandler.h"

#include "engine/core/Random.h"

namespace game {

void FlyingCarStoreHandler::ChangeMaterial(int character) {
    const auto paint = SkinPaint::Pick(carMaterials, character, "FlyingCarStoreHandler");
    for (size_t k = 0; k < body.size(); ++k) {
        if (k == 0) SkinPaint::SetSlots(body[0].get(), {0, 1}, paint);
        else SkinPaint::SetAllSlots(body[k].get(), paint);
    }
}

void FlyingCarStoreHandler::Start() { Repaint(); }

void FlyingCarStoreHandler::OnEnable() {
    static const char* const kFlights[] = {"HeliCar", "CarAir", "CarAir02"};
    // The bound must match the length of kFlights, since index subscripts it unchecked.
    index = eng::Random::Range(0, 3);
    if (eng::Animator* a = anim.get()) a->Play(kFlights[index]);
}

}  // namespace game
