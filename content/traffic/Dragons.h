// Dragons over the city: the dragon itself (flies a path on its spline mover, flaps its wings,
// can be shot down), the dragon nodes the heli spawner draws from, and dragon spawners that fly
// a patrol across the city whenever the player is up high.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace game {
class DragonSpawner;
}

namespace content {

/// A dragon. `population`: part of the spawner's live count (with its DistanceCleanup).
eng::GameObject& MakeDragon(bool population);
eng::Prefab DragonTemplate(bool population);
/// Dragon nodes on a grid over the city, `height` metres up, `spacing` apart, within `halfExtent`.
void PlaceDragonNodes(eng::Transform& parent, float halfExtent, float spacing, float height);
/// A dragon spawner at `centre` with a loop of `radius` metres, `height` up, under `parent`.
game::DragonSpawner& MakeDragonPatrol(eng::Transform& parent, const eng::Vec2& centre, float radius, float height);

/// A dragon without a path circles where it appeared; wings beat as it flies.
class DragonFlight : public eng::Behaviour {
public:
    float circleRadius = 60.0f;  ///< metres of the loop it flies when given no path
    float flapRate = 1.6f;       ///< wing beats per second
    void Start() override;
    void Update() override;

private:
    float phase_ = 0.0f;
};

/// The player is in one of the flying forms (heli, flying car, flying bus): falling in the sky
/// dive or standing on a roof is not flying.
bool PlayerFlies();

/// Keeps the heli spawner (on this object) switched on only while the player flies.
class HeliSpawnerSwitch : public eng::Behaviour {
public:
    void Update() override;
};

/// Launches its spawner's dragon when the flying player climbs to 50 m, again once that one is gone.
class DragonPatrolStarter : public eng::Behaviour {
public:
    float height = 50.0f;  ///< metres the player must reach
    void Update() override;

private:
    eng::Ref<eng::GameObject> dragon_;
    float check_ = 0.0f;
};

}  // namespace content
