// The people of the city: pedestrians in six looks and the mummy, each walking the navigation
// mesh and counted by the traffic manager while it lives; and the per-mode sets the manager
// chooses from (every set ends with the mummy, as the spawner expects).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <vector>

namespace content {

/// A pedestrian of the city in `look` colours (the body kit's person, walking the mesh).
eng::GameObject& MakeCityPedestrian(int look);
/// The last entry of every set, drawn only by a spawner with createMummies set. The desert's
/// own mummy template takes this place in its spawner; the city never draws it.
eng::GameObject& MakeMummy();

struct PedestrianSets {
    std::vector<eng::Prefab> scene, dummy, cat01, cat02, cat03, cat04;
};
/// Every set of the level: looks mixed differently per mode, each with the mummy last.
PedestrianSets MakePedestrianSets();

}  // namespace content
