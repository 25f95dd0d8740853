// A traffic spawner of the level: what it may create around the player. The level switches its
// flags as the player changes between ground and air forms, the tutorial and the desert.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CreateAI : public eng::Behaviour {
public:
    bool createVehicles = true;   ///< spawn traffic cars; default on
    bool createHumans = true;     ///< spawn pedestrians; default on
    bool createDragons = false;   ///< spawn dragons high above the city; default off
    bool createMummies = false;   ///< make every pedestrian a mummy; default off
    float InstantiateTime = 2.0f;       ///< seconds between traffic-car spawns
    float enemyInstantiateTime = 2.0f;  ///< seconds between pedestrian and dragon spawns

    /// Pedestrians and vehicles together, as the level switches them.
    void SetTraffic(bool on) {
        createHumans = on;
        createVehicles = on;
    }
};

}  // namespace game
