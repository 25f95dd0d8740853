// On each teleport device: shows the device's own cutscene and starts the trip through it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class TeleportationEnabler : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> teleportCutScene;  ///< this device's teleport cutscene

    /// Shows the cutscene (its timeline plays), then starts the trip; `_reverse`: to the city.
    void EnableTeleportCutScene(bool _reverse);
    /// Hands the trip to the portal handler.
    void StartTeleportation(bool _reverse);
};

}  // namespace game
