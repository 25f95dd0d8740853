/*
 * Builds the road graph and answers searches on it. Nodes are known by their index in one vector,
 * so neighbours, streets and previous/next stay right only while nodes are neither removed nor
 * reordered. The ordering pass needs the nodes and streets in place first.
 */
#include "packages/roads/RoadNetwork.h"

#include <algorithm>
#include <limits>

namespace roads {

int RoadNetwork::AddNode(const eng::Vec3& position, float laneWidth, bool intersection) {
    RoadNode n;
    n.position = position;
    n.laneWidth = laneWidth;
    n.intersection = intersection;
    nodes.push_back(std::move(n));
    return static_cast<int>(nodes.size()) - 1;
}

void RoadNetwork::Link(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= static_cast<int>(nodes.size()) || b >= static_cast<int>(nodes.size())) return;
    auto& na = nodes[static_cast<size_t>(a)].neighbours;
    // Checking one side is enough, because links are added here in pairs.
    if (std::find(na.begin(), na.end(), b) != na.end()) return;
    na.push_back(b);
    nodes[static_cast<size_t>(b)].neighbours.push_back(a);
}

void RoadNetwork::OrderAlongStreets() {
    for (RoadNode& n : nodes) n.previous = n.next = -1;
    std::vector<char> ordered(nodes.size(), 0);
    for (const RoadStreet& s : streets)
        for (size_t i = 0; i < s.nodes.size(); ++i) {
            const int id = s.nodes[i];
            // The first street wins: with streets 0-1-2 and 3-1-4, node 1 keeps previous 0 and
            // next 2, while 3 still gets next 1 and 4 previous 1.
            if (!Has(id) || ordered[static_cast<size_t>(id)]) continue;
            ordered[static_cast<size_t>(id)] = 1;
            RoadNode& n = nodes[static_cast<size_t>(id)];
            if (i > 0) n.previous = s.nodes[i - 1];
            if (i + 1 < s.nodes.size()) n.next = s.nodes[i + 1];
        }
}

int RoadNetwork::Nearest(const eng::Vec3& point) const {
    int best = -1;
    float bestD = std::numeric_limits<float>::max();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const eng::Vec3 d = nodes[i].position - point;
        const float d2 = glm::dot(d, d);
        // Squared distances give the same order without a root; on a tie the lower index stays.
        if (d2 < bestD) {
            bestD = d2;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int RoadNetwork::ReachableFrom(int start) const {
    if (start < 0 || start >= static_cast<int>(nodes.size())) return 0;
    std::vector<char> seen(nodes.size(), 0);
    std::vector<int> stack{start};
    seen[static_cast<size_t>(start)] = 1;
    int count = 0;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        ++count;
        for (int n : nodes[static_cast<size_t>(i)].neighbours)
            if (!seen[static_cast<size_t>(n)]) {
                // Marked when pushed, not when popped, so a node reached by two roads is counted
                // once.
                seen[static_cast<size_t>(n)] = 1;
                stack.push_back(n);
            }
    }
    return count;
}

}  // namespace roads
