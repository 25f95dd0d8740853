/*
 * Sets one picked material on each bound renderer, or changes nothing when the pick is null.
 */
#include "game/menu/JetAnimStoreHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void JetAnimStoreHandler::Start() {
    const auto m = SkinPaint::Pick(mats, SkinPaint::Character(false), "JetAnimStoreHandler");
    for (const auto& r : body)
        if (r && m) r->SetSharedMaterial(m);
}

}  // namespace game
