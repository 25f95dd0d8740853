/*
 * Sets the material picked for a character on body slots 0 and 1, repainting when enabled.
 */
#include "game/menu/CarStoreHandler.h"

namespace game {

void CarStoreHandler::ChangeMaterial(int character) {
    SkinPaint::SetSlots(body.get(), {0, 1}, SkinPaint::Pick(carMaterials, character, "CarStoreHandler"));
}

void CarStoreHandler::OnEnable() { Repaint(); }

}  // namespace game
