// The mission givers of the city: a beacon on the ground with the mission's sign over it and a
// trigger volume tagged "Mission" carrying the mission, all under the level's `missionsObj`,
// and a marker per giver on the minimap that the givers' root switches.
#pragma once

#include "content/world/WorldSpots.h"

#include <vector>

namespace game {
class MainManager;
}

namespace content {

/// Builds the givers of `spots` and hands their root to `mm.missionsObj`.
void BuildMissionGivers(game::MainManager& mm, const std::vector<GiverSpot>& spots);

}  // namespace content
