// The traffic spawner's shared manager: the limits and live counts of the city's population and
// the body it is placed around. Every form switch hands it the player's current body.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class AIContoller : public eng::Behaviour {
public:
    /// The live manager; null when the scene has none.
    static inline AIContoller* manager = nullptr;

    eng::Ref<eng::GameObject> playerCamera;  ///< the gameplay camera object; its transform is the first player
    eng::Ref<eng::Transform> player;         ///< the body the population is placed around
    int maxVehicles = 8, maxHumans = 8, maxDragons = 8;               ///< live-count limits; default 8 each
    int currentVehicles = 0, currentHumans = 0, currentDragons = 0;   ///< live counts

    void Awake() override {
        manager = this;
        if (playerCamera && !player) player = &playerCamera->transform();
    }
    void OnDestroy() override {
        if (manager == this) manager = nullptr;
    }
};

}  // namespace game
