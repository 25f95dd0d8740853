// A road node in the scene: a small trigger (on whatever layer traffic searches) pointing back
// at its node in a road network, so a sphere query finds the nodes near a place.
#pragma once

#include "engine/core/Behaviour.h"
#include "packages/roads/RoadNetwork.h"

#include <memory>

namespace roads {

class RoadNodePoint : public eng::Cloneable<RoadNodePoint, eng::Behaviour> {
public:
    std::shared_ptr<const RoadNetwork> network;  ///< the network that holds the node
    int index = -1;                              ///< into network->nodes

    /// The node's data; a default node when unset.
    const RoadNode& node() const;
    float laneWidth() const { return node().laneWidth; }
    /// "TwoWay" or "OneWay".
    const char* mode() const { return RoadNetwork::ModeText(node()); }
    /// Positions of its previous and next neighbours; false when it has none on that side.
    bool PreviousPosition(eng::Vec3& out) const { return Position(node().previous, out); }
    bool NextPosition(eng::Vec3& out) const { return Position(node().next, out); }

private:
    bool Position(int i, eng::Vec3& out) const;
};

}  // namespace roads
