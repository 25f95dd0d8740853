// Where the level's set pieces stand in the city, chosen from its plan: the mission givers
// spread over plazas and parks (one near the landing, so a new player meets one at once), the
// teleport device, the stunt slopes and the board pickups, each on open ground away from the
// enemy posts.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/core/Math.h"

#include <vector>

namespace content {

enum class MissionForm { Robot, Car, Bus };

struct GiverSpot {
    eng::Vec3 position;
    MissionForm form;
    int score;
    const char* statement;
};

struct WorldSpots {
    std::vector<GiverSpot> givers;
    eng::Vec3 teleportDevice{0, 0, 0};
    std::vector<eng::Vec3> slopes;       ///< each slope rises towards +Z from here
    eng::Vec3 skateboard{0, 0, 0}, hoverboard{0, 0, 0};
};

/// The spots of the city of `layout`, for a player landing at `spawn`.
WorldSpots PlanWorldSpots(const CityLayout& layout, const eng::Vec3& spawn);

}  // namespace content
