/*
 * Reads a node's data and its neighbours' positions from the shared network by index.
 */
#include "packages/roads/RoadNodePoint.h"

namespace roads {

const RoadNode& RoadNodePoint::node() const {
    // Its previous and next of -1 make both neighbour lookups return false.
    static const RoadNode none;
    if (!network || !network->Has(index)) return none;
    return network->at(index);
}

bool RoadNodePoint::Position(int i, eng::Vec3& out) const {
    if (!network || !network->Has(i)) return false;
    out = network->at(i).position;
    return true;
}

}  // namespace roads
