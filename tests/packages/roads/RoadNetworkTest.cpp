// A road network's nodes learn their previous and next neighbours from the streets they lie on.
#include "packages/roads/RoadNetwork.h"

#include <gtest/gtest.h>

namespace roads {
namespace {

/// Two streets crossing at node 1: an avenue 0-1-2 along x and a street 3-1-4 along z.
RoadNetwork Cross() {
    RoadNetwork net;
    for (eng::Vec3 p : {eng::Vec3{-25, 0, 0}, {0, 0, 0}, {25, 0, 0}, {0, 0, -25}, {0, 0, 25}}) net.AddNode(p, 3.5f, false);
    net.nodes[1].intersection = true;
    net.Link(0, 1);
    net.Link(1, 2);
    net.Link(3, 1);
    net.Link(1, 4);
    net.streets = {{"Avenue", {0, 1, 2}}, {"Street", {3, 1, 4}}};
    net.OrderAlongStreets();
    return net;
}

TEST(RoadNetwork, NodesTakeTheirNeighboursAlongTheirStreetAndACrossingTheFirstStreets) {
    const RoadNetwork net = Cross();
    struct Case {
        int node, previous, next;
    };
    const Case cases[] = {{0, -1, 1}, {1, 0, 2}, {2, 1, -1}, {3, -1, 1}, {4, 1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(net.at(c.node).previous, c.previous) << "node " << c.node;
        EXPECT_EQ(net.at(c.node).next, c.next) << "node " << c.node;
    }
    EXPECT_EQ(net.at(1).neighbours.size(), 4u) << "a crossing still reaches every way";
    EXPECT_TRUE(net.IsConnected());
    EXPECT_EQ(net.Nearest({20, 0, 3}), 2);
}

TEST(RoadNetwork, LinksAreMutualAndNeverDoubledOrToItself) {
    RoadNetwork net = Cross();
    net.Link(0, 1);
    net.Link(2, 2);
    net.Link(0, 99);
    EXPECT_EQ(net.at(0).neighbours, std::vector<int>{1});
    EXPECT_EQ(net.at(2).neighbours, std::vector<int>{1});
    EXPECT_STREQ(RoadNetwork::ModeText(net.at(0)), "TwoWay");
    net.nodes[0].twoWay = false;
    EXPECT_STREQ(RoadNetwork::ModeText(net.at(0)), "OneWay");
}

}  // namespace
}  // namespace roads
