/*
 * Chooses the slots on each enable from two flags, isAniamtion winning over isMainMenu; the
 * animated case leaves an existing slot 1 as it was.
 */
#include "game/menu/StoreHeliHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void StoreHeliHandler::OnEnable() {
    const auto paint = SkinPaint::Pick(heliMaterials, SkinPaint::Character(false), "StoreHeliHandler");
    if (isAniamtion) {
        SkinPaint::SetSlots(body.get(), {0}, paint);
    } else if (isMainMenu) {
        SkinPaint::SetSlots(body.get(), {0}, defaultMaterial);
        SkinPaint::SetSlots(body.get(), {1}, paint);
    } else {
        SkinPaint::SetSlots(body.get(), {0, 1}, paint);
    }
}

}  // namespace game
