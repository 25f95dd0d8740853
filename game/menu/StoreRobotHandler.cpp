/*
 * Puts the shown or played character's material, as isMainMenu decides, into slot 0 on each
 * enable.
 */
#include "game/menu/StoreRobotHandler.h"

#include "game/menu/SkinPaint.h"

namespace game {

void StoreRobotHandler::OnEnable() {
    SkinPaint::SetSlots(body.get(), {0}, SkinPaint::Pick(robotMaterials, SkinPaint::Character(isMainMenu), "StoreRobotHandler"));
}

}  // namespace game
