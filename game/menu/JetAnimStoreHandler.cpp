/*
 * Gives all body renderers the one picked material, skipping empty references and changing nothing
 * when the pick is null.
 */
#include "game/menu/JetAnimStoreHandler.h"

namespace game {

void JetAnimStoreHandler::ChangeMaterial(int character) {
    const auto m = SkinPaint::Pick(mats, character, "JetAnimStoreHandler");
    for (const auto& r : body)
        if (r && m) r->SetSharedMaterial(m);
}

void JetAnimStoreHandler::Start() { Repaint(); }

}  // namespace game
