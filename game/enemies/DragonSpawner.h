// Launches a dragon onto the flight path on its own object: the dragon appears at the path's
// first waypoint and its spline mover flies it along the path. SpawnDragon is bound to a scene
// event; DeadDragon on the dragon remembers which spawner made it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace waypoints {
class WaypointPath;
}

namespace game {

class DragonSpawner : public eng::Cloneable<DragonSpawner, eng::Behaviour> {
public:
    eng::Prefab dragonTemplate;                       ///< the dragon made
    eng::Ref<waypoints::WaypointPath> waypointManager;///< the path on this object, taken at start

    void Start() override;
    const eng::OpTable& Ops() const override;
    /// A dragon at the path's first waypoint, unrotated, set on the path. Returns it (null without a template).
    eng::GameObject* SpawnDragon();
    /// The scene event's form.
    void SpawnDragonEvent() { SpawnDragon(); }
};

class DeadDragon : public eng::Cloneable<DeadDragon, eng::Behaviour> {
public:
    eng::Ref<DragonSpawner> dragonSpawner;  ///< the spawner that made this dragon
};

}  // namespace game
