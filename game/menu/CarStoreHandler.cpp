/*
 * Repaints material slots 0 and 1 of the body on every enable.
 */
#include "game/menu/CarStoreHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void CarStoreHandler::OnEnable() {
    SkinPaint::SetSlots(body.get(), {0, 1}, SkinPaint::Pick(carMaterials, SkinPaint::Character(false), "CarStoreHandler"));
}

}  // namespace game
