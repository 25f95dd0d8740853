/*
 * Repaints the parts on each enable, using a single pick for them all.
 */
#include "game/menu/StoreSpaceShipHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void StoreSpaceShipHandler::OnEnable() {
    const auto paint = SkinPaint::Pick(spaceShipMaterials, SkinPaint::Character(false), "StoreSpaceShipHandler");
    for (const auto& part : spaceShipParts) {
        eng::MeshRenderer* r = part.get();
        if (!r) continue;
        // The size check keeps SetSlots from growing a one-material part to two slots.
        if (r->materials().size() > 1) SkinPaint::SetSlots(r, {0, 1}, paint);
        else SkinPaint::SetSlots(r, {0}, paint);
    }
}

}  // namespace game
