/*
 * Writes both material slots of one renderer on each repaint, so a change of isAnimation leaves no
 * colour on the slot used before.
 */
#include "game/menu/StoreCarHandler.h"

namespace game {

void StoreCarHandler::ChangeMaterial(int character) {
    const auto paint = SkinPaint::Pick(carMaterials, character, "StoreCarHandler");
    if (isAnimation) {
        SkinPaint::SetSlots(body.get(), {0}, paint);
        SkinPaint::SetSlots(body.get(), {1}, defaultMaterial);
    } else {
        SkinPaint::SetSlots(body.get(), {0}, defaultMaterial);
        SkinPaint::SetSlots(body.get(), {1}, paint);
    }
}

void StoreCarHandler::OnEnable() { Repaint(); }

}  // namespace game
