/*
 * Shows this device's cutscene object, then hands the trip to the level's one
 * TeleportPortalHandler, logging an error when there is none.
 */
#include "game/modes/TeleportationEnabler.h"

#include "engine/core/Log.h"
#include "game/modes/TeleportPortalHandler.h"

namespace game {

void TeleportationEnabler::EnableTeleportCutScene(bool _reverse) {
    if (teleportCutScene) teleportCutScene->SetActive(true);
    StartTeleportation(_reverse);
}

void TeleportationEnabler::StartTeleportation(bool _reverse) {
    TeleportPortalHandler* portal = TeleportPortalHandler::instance;
    if (!portal) {
        eng::Log::Error("TeleportationEnabler \"{}\": no TeleportPortalHandler in the scene", gameObject().name);
        return;
    }
    // An unassigned cutscene goes over as null, which the handler's parameter allows.
    portal->StartTeleportation(_reverse, teleportCutScene.get());
}

}  // namespace game
