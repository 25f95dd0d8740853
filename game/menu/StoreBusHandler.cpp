/*
 * Repaints slot 0 on each enable, so a bus shown again takes the current character's material.
 */
#include "game/menu/StoreBusHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void StoreBusHandler::OnEnable() {
    SkinPaint::SetSlots(body.get(), {0}, SkinPaint::Pick(busMaterials, SkinPaint::Character(isMainMenu), "StoreBusHandler"));
}

}  // namespace game
