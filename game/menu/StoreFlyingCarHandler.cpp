/*
 * Picks one material per enable and shares it between the renderers, so a short list logs one
 * error.
 */
#include "game/menu/StoreFlyingCarHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void StoreFlyingCarHandler::OnEnable() {
    const auto paint = SkinPaint::Pick(heliMaterials, SkinPaint::Character(false), "StoreFlyingCarHandler");
    for (const auto& r : body) SkinPaint::SetAllSlots(r.get(), paint);
}

}  // namespace game
