/*
 * Picks the played character's material on each enable; if the pick fails, its write is skipped
 * but the default material still goes on the other slot.
 */
#include "game/menu/StoreCarHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void StoreCarHandler::OnEnable() {
    const auto paint = SkinPaint::Pick(carMaterials, SkinPaint::Character(false), "StoreCarHandler");
    if (isAnimation) {
        SkinPaint::SetSlots(body.get(), {0}, paint);
        SkinPaint::SetSlots(body.get(), {1}, defaultMaterial);
    } else {
        SkinPaint::SetSlots(body.get(), {0}, defaultMaterial);
        SkinPaint::SetSlots(body.get(), {1}, paint);
    }
}

}  // namespace game
