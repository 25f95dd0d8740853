// A road node in the scene: a small trigger on the road-node layer that traffic finds with a
// sphere query, pointing back at its node in the city's road network.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace content {

class RoadNodePoint : public eng::Cloneable<RoadNodePoint, eng::Behaviour> {
public:
    std::shared_ptr<const CityLayout> city;  ///< the plan that holds the network
    int index = -1;                          ///< into city->roads.nodes

    /// The node's data; a default node when unset.
    const RoadNode& node() const;
    float laneWidth() const { return node().laneWidth; }
    /// "TwoWay" or "OneWay".
    const char* mode() const { return RoadNetwork::ModeText(node()); }
};

}  // namespace content
