// Holds the menu's five skin behaviours together for the store screen; UpdateStats does nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/menu/CarStoreHandler.h"
#include "game/menu/StoreBusHandler.h"
#include "game/menu/StoreHeliHandler.h"
#include "game/menu/StoreRobotHandler.h"
#include "game/menu/StoreSpaceShipHandler.h"

namespace game {

class StoreManager final : public eng::Behaviour {
public:
    eng::Ref<StoreBusHandler> busHandler;
    eng::Ref<CarStoreHandler> carHandler;
    eng::Ref<StoreRobotHandler> robotHandler;
    eng::Ref<StoreHeliHandler> heliHandler;
    eng::Ref<StoreSpaceShipHandler> spaceShipHandler;

    /// Kept for the buttons bound to it; the skins repaint themselves when shown.
    void UpdateStats(int) {}
};

}  // namespace game
