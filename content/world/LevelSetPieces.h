// Everything of the level scene around the fight: mission givers and their panels, the desert
// with its teleport device, the stunt slopes, the board rides and the corner map, placed in the
// city of `layout` around the landing spot.
#pragma once

#include "content/city/CityLayout.h"
#include "content/world/BoardRiding.h"
#include "packages/minimap/MapPlan.h"

#include <vector>

namespace game {
class CreateAI;
class MainManager;
class TransformHandler;
}  // namespace game

namespace content {

struct SetPieceParts {
    game::MainManager& mm;
    game::TransformHandler& th;
    game::CreateAI& traffic;
    const CityLayout& layout;
    eng::Vec3 spawn;
    int character = 0;
    eng::Transform* showWith = nullptr;  ///< shown when play starts; the minimap goes under it
    BindKey bindKey;
    std::vector<minimap::MapArea> extraMapAreas;  ///< ground off the city's plan (the tutorial's yard)
};

void BuildLevelSetPieces(const SetPieceParts& parts);

}  // namespace content
