// What the city pays and gives: coin rows along the streets around the start, diamonds on the
// plazas and on the low rooftops a robot reaches by jumping and climbing, mini-gun crates and
// health portals on the plazas, nitro stations beside the roads and parked cars and crates to
// throw. The city's stunt ramps carry their paying triggers (CityBuilder); the landing plaza gets
// a practice ramp of its own, so the first stunt is a short run away.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace content {

/// Where each kind went, for tests and the level designer.
struct PickupPlan {
    std::vector<eng::Vec3> coins, diamonds, miniGuns, portals, stations, cars, crates;
    std::vector<eng::Vec3> ramps;  ///< practice ramps, rising towards +z
};

/// Plans the pickups around `start` (the robot's landing spot) on `layout`; deterministic.
PickupPlan PlanCityPickups(const CityLayout& layout, const eng::Vec3& start);
/// Builds `plan` under a "Pickups" object.
eng::GameObject& PlaceCityPickups(const PickupPlan& plan);

}  // namespace content
