/*
 * Asks SkinPaint once for the material and leaves the renderer alone when none comes back.
 */
#include "game/menu/PlayerStoreHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void PlayerStoreHandler::Start() {
    if (eng::MeshRenderer* r = body.get())
        if (auto m = SkinPaint::Pick(mats, SkinPaint::Character(false), "PlayerStoreHandler")) r->SetSharedMaterial(m);
}

}  // namespace game
