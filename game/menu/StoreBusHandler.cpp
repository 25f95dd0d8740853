/*
 * Puts the material picked for a character on slot 0 of one renderer.
 */
#include "game/menu/StoreBusHandler.h"

namespace game {

void StoreBusHandler::ChangeMaterial(int character) {
    SkinPaint::SetSlots(body.get(), {0}, SkinPaint::Pick(busMaterials, character, "StoreBusHandler"));
}

void StoreBusHandler::OnEnable() { Repaint(); }

}  // namespace game
