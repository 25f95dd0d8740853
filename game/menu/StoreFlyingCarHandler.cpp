/*
 * Picks one material per repaint, so all the listed renderers end up in the same colour.
 */
#include "game/menu/StoreFlyingCarHandler.h"

namespace game {

void StoreFlyingCarHandler::ChangeMaterial(int character) {
    const auto paint = SkinPaint::Pick(heliMaterials, character, "StoreFlyingCarHandler");
    for (const auto& r : body) SkinPaint::SetAllSlots(r.get(), paint);
}

void StoreFlyingCarHandler::OnEnable() { Repaint(); }

}  // namespace game
