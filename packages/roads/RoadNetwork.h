// A road network as data for traffic: nodes on the road centrelines with their neighbours, lane
// width and mode, and streets as ordered runs of nodes, which give each node a previous and a
// next neighbour along its street.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace roads {

struct RoadNode {
    eng::Vec3 position{0, 0, 0};   ///< on the centreline, at road height
    std::vector<int> neighbours;   ///< nodes reachable by road from here, by index
    float laneWidth = 3.5f;        ///< metres
    bool twoWay = true;            ///< traffic runs both ways ("TwoWay")
    bool intersection = false;     ///< where two streets cross
    int previous = -1;             ///< the neighbour before it along its street; -1 at a street's start
    int next = -1;                 ///< the neighbour after it along its street; -1 at a street's end
};

/// One street: the nodes along it in order, so each has a previous and a next.
struct RoadStreet {
    std::string name;
    std::vector<int> nodes;
};

class RoadNetwork {
public:
    std::vector<RoadNode> nodes;
    std::vector<RoadStreet> streets;

    /// Adds a node and returns its index.
    int AddNode(const eng::Vec3& position, float laneWidth, bool intersection);
    /// Links two nodes both ways (ignored when already linked or the same node).
    void Link(int a, int b);
    /// Sets each node's previous and next from the streets: a crossing takes the order of the
    /// first street that passes it. Call once every street is in.
    void OrderAlongStreets();
    /// Index of the node nearest `point` (-1 when there are none).
    int Nearest(const eng::Vec3& point) const;
    /// How many nodes can be reached from node `start` by following neighbours.
    int ReachableFrom(int start) const;
    /// True when every node can be reached from every other.
    bool IsConnected() const { return !nodes.empty() && ReachableFrom(0) == static_cast<int>(nodes.size()); }
    /// Whether `i` names a node.
    bool Has(int i) const { return i >= 0 && i < static_cast<int>(nodes.size()); }
    const RoadNode& at(int i) const { return nodes[static_cast<size_t>(i)]; }
    /// Mode text of a node the traffic driver reads: "TwoWay" or "OneWay".
    static const char* ModeText(const RoadNode& n) { return n.twoWay ? "TwoWay" : "OneWay"; }
};

}  // namespace roads
