/*
 * Repaints slot 0 on enable, for the character that WornCharacter derives from isMainMenu.
 */
#include "game/menu/StoreRobotHandler.h"

namespace game {

void StoreRobotHandler::ChangeMaterial(int character) {
    SkinPaint::SetSlots(body.get(), {0}, SkinPaint::Pick(robotMaterials, character, "StoreRobotHandler"));
}

void StoreRobotHandler::OnEnable() { Repaint(); }

}  // namespace game
