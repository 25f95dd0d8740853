/*
 * Picks one material for the character and places it by two flags. isAniamtion is tested first and
 * wins over isMainMenu; slot 1 then keeps what it had.
 */
#include "game/menu/StoreHeliHandler.h"

namespace game {

void StoreHeliHandler::ChangeMaterial(int character) {
    const auto paint = SkinPaint::Pick(heliMaterials, character, "StoreHeliHandler");
    if (isAniamtion) {
        SkinPaint::SetSlots(body.get(), {0}, paint);
    } else if (isMainMenu) {
        SkinPaint::SetSlots(body.get(), {0}, defaultMaterial);
        SkinPaint::SetSlots(body.get(), {1}, paint);
    } else {
        SkinPaint::SetSlots(body.get(), {0, 1}, paint);
    }
}

void StoreHeliHandler::OnEnable() { Repaint(); }

}  // namespace game
