/*
 * ChangeMaterial gives the body its character's entry of mats, and keeps the current material when
 * Pick returns null.
 */
#include "game/menu/PlayerStoreHandler.h"

namespace game {

void PlayerStoreHandler::ChangeMaterial(int character) {
    if (eng::MeshRenderer* r = body.get())
        if (auto m = SkinPaint::Pick(mats, character, "PlayerStoreHandler")) r->SetSharedMaterial(m);
}

void PlayerStoreHandler::Start() { Repaint(); }

}  // namespace game
