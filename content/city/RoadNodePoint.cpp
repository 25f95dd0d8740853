/*
 * Resolves a scene point to its network node, with one shared default as fallback.
 */
#include "content/city/RoadNodePoint.h"

namespace content {

const RoadNode& RoadNodePoint::node() const {
    static const RoadNode none;
    if (!city || index < 0 || index >= static_cast<int>(city->roads.nodes.size())) return none;
    return city->roads.nodes[static_cast<size_t>(index)];
}

}  // namespace content
