// The living city of the level scene: the traffic manager's templates and limits, the ground
// spawner's and the heli spawner's settings, dragon nodes and patrols over the roofs, the enemy
// cars, and the bumpers of the player's car and bus. One call from the level's builder.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace game {
class AIContoller;
class CreateAI;
class MainManager;
}  // namespace game

namespace content {

/// Limits and pace of the city's population: a level designer tunes the streets here.
struct TrafficTuning {
    int maxVehicles = 10;          ///< traffic cars alive at once
    int maxHumans = 12;            ///< pedestrians alive at once
    int maxDragons = 4;            ///< spawned dragons alive at once
    float carEvery = 1.0f;         ///< seconds between traffic-car spawns
    float humanEvery = 0.8f;       ///< seconds between pedestrian spawns
    float dragonEvery = 3.0f;      ///< seconds between dragon spawns while the player flies high
    float dragonNodeHeight = 80.0f;///< metres up where dragons appear
    float dragonNodeSpacing = 120.0f;
};

struct CityTrafficSetup {
    game::AIContoller& manager;     ///< on the level's "AIController"
    game::CreateAI& spawner;        ///< the ground spawner beside it
    game::MainManager& level;       ///< its bodies get bumpers; its robot is the first player
    eng::GameObject* city;          ///< the city's root (its CityMap has the roads)
    eng::Vec3 landing;              ///< where the player comes down
    std::vector<eng::Vec3> posts;   ///< open ground for the enemy cars
    int levelNum = 0;
    TrafficTuning tuning{};
    int enemyCars = -1;             ///< laser cars to park; -1: the level's usual count
};

/// Fills the manager, sets both spawners up and places everything else of the population.
void BuildCityTraffic(const CityTrafficSetup& setup);

}  // namespace content
