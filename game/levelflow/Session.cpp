/*
 * Writes the starting values straight into statics owned by several classes and has the vehicle
 * settings reset themselves. Nothing is registered automatically: a new session static keeps its
 * value between sessions until it gets a line of its own here.
 */
#include "game/levelflow/Session.h"

#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/PlayerSelection.h"
#include "game/transform/NitroCustom.h"
#include "game/transform/SensitivityHandler.h"
#include "packages/vehicle/VehicleSettings.h"

namespace game::Session {

void Reset() {
    MainMenuManager::modeIndex = 0;
    MainMenuManager::LevelNum = 0;
    MainMenuManager::skipCutScene = false;
    PlayerSelection::playerIndex = 0;
    PlayerSelection::selectedPlayerIndex = 0;
    MainManager::CompletedCounter = 0;
    DamageManager::highwayTrafficBonus = nullptr;
    skipLevelOpening = false;
    SensitivityHandler::rotationVal = 2.0f;
    SensitivityHandler::controlCounter = 0;
    NitroCustom::isNitro = false;
    vehicle::VehicleSettings::Instance().Reset();
}

}  // namespace game::Session
