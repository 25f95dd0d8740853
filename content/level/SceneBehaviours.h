// The city's small moving and timed things, and the set pieces that run on the scene's own
// behaviours: deep water that ends the level (the park ponds and the river round the city),
// spinning roof props, the circling blimp, the tanker set piece with its shots, the bus depot and
// the tip on the failed screen.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/core/Math.h"

#include <vector>

namespace game {
class MainManager;
}  // namespace game

namespace content {

/// Where the dressing goes, decided from the city plan and the landing spot.
struct DressingPlan {
    std::vector<GroundRect> ponds;       ///< every park's pond, nearest the landing first
    std::vector<GroundRect> river;       ///< the river round the city: west, east, south, north
    std::vector<eng::Vec3> radars;       ///< rooftop radar dishes (feet on the roof)
    std::vector<eng::Vec3> turbines;     ///< rooftop wind turbines
    eng::Vec3 blimpCircle{0, 0, 0};      ///< the middle of the blimp's circle, at its height
    eng::Vec3 tanker{0, 0, 0};           ///< the fuel tanker's depot on the landing plaza
    float tankerYaw = 0;                 ///< degrees
    eng::Vec3 busStop{0, 0, 0};          ///< the bus depot's stand on the landing plaza
    float busStopYaw = 0;                ///< degrees
};

DressingPlan PlanDressing(const CityLayout& layout, const eng::Vec3& spawn);

/// Builds the city's part in the level scene (all but the failed screen's tip), for `character`.
void BuildSceneBehaviours(const CityLayout& layout, const eng::Vec3& spawn, int character);

/// Parts, one file each.
void BuildDeepWater(const CityLayout& layout, const std::vector<GroundRect>& waters);
void BuildRoofProps(const DressingPlan& plan);
void BuildBlimp(const DressingPlan& plan);
void BuildTankerSetPiece(const eng::Vec3& at, float yaw);
void BuildBusDepot(const eng::Vec3& at, float yaw, int character);
void BuildFailedTip(game::MainManager& mm);

}  // namespace content
