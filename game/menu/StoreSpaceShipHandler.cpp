/*
 * Picks one material per repaint and shares it among the ship's parts, skipping unset references.
 */
#include "game/menu/StoreSpaceShipHandler.h"

namespace game {

void StoreSpaceShipHandler::ChangeMaterial(int character) {
    const auto paint = SkinPaint::Pick(spaceShipMaterials, character, "StoreSpaceShipHandler");
    for (const auto& part : spaceShipParts) {
        eng::MeshRenderer* r = part.get();
        if (!r) continue;
        // Slot 1 is named only where the renderer has it; a third slot would stay unchanged.
        if (r->materials().size() > 1) SkinPaint::SetSlots(r, {0, 1}, paint);
        else SkinPaint::SetSlots(r, {0}, paint);
    }
}

void StoreSpaceShipHandler::OnEnable() { Repaint(); }

}  // namespace game
