// The city's plan, kept on the city's root object so game code (traffic, spawners, missions)
// can read the road network, plazas and blocks of the city it stands in.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace content {

class CityMap : public eng::Behaviour {
public:
    std::shared_ptr<const CityLayout> layout;  ///< the plan the city was built from
    std::vector<eng::Vec3> plazaSpots;         ///< open ground where enemies stand and fight
    std::vector<eng::Vec3> sidewalkSpots;      ///< one point on each block's sidewalk

    /// The city in the loaded scenes, or nullptr.
    static CityMap* Find();
};

}  // namespace content
