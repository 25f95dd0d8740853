// The city's plan: big enough to drive, one connected road network, buildings clear of roads,
// the same city from the same seed.
#include "content/city/CityLayout.h"

#include <gtest/gtest.h>

namespace content {
namespace {

const CityLayout& City() {
    // Planned on the first call and then shared by all the tests, which saves repeating the work.
    // It is const, so no test can change it for the others.
    static const CityLayout city = CityLayout::Plan(CityTuning{});
    return city;
}

TEST(CityLayout, SpansAtLeastOneAndAHalfKilometres) {
    const CityLayout& city = City();
    // The limits start the wrong way round, so the first road sets both. With no roads the span
    // would be hugely negative and the check below would fail.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& r : city.roadRects) {
        lo = std::min(lo, r.min.x);
        hi = std::max(hi, r.max.x);
    }
    EXPECT_GE(hi - lo, 1500.0f);
    EXPECT_GE(city.buildings.size(), 1000u) << "a city that big needs its buildings";
}

TEST(CityLayout, RoadsFormOneNetworkWithNeighboursAndLanes) {
    const RoadNetwork& roads = City().roads;
    // Without a minimum, an empty network would pass the loops below with nothing checked.
    ASSERT_GT(roads.nodes.size(), 100u);
    EXPECT_TRUE(roads.IsConnected());
    for (const RoadNode& n : roads.nodes) {
        // With two neighbours, whatever arrives at a node can leave by another way than it came.
        EXPECT_GE(n.neighbours.size(), 2u) << "a dead end at " << n.position.x << ", " << n.position.z;
        EXPECT_GT(n.laneWidth, 2.5f);
        for (int nb : n.neighbours) {
            // Neighbours lie along one road: same x or same z, never diagonal.
            const eng::Vec3 d = roads.nodes[static_cast<size_t>(nb)].position - n.position;
            EXPECT_TRUE(std::fabs(d.x) < 0.01f || std::fabs(d.z) < 0.01f);
        }
    }
    // Every street's nodes run in order: previous and next are neighbours.
    for (const RoadStreet& s : roads.streets)
        for (size_t i = 1; i < s.nodes.size(); ++i) {
            // Node i must list node i - 1. Counting starts at 1 because the first node has none
            // before it.
            const auto& nb = roads.nodes[static_cast<size_t>(s.nodes[i])].neighbours;
            EXPECT_NE(std::find(nb.begin(), nb.end(), s.nodes[i - 1]), nb.end()) << s.name;
        }
}

TEST(CityLayout, NothingSolidStandsOnARoad) {
    const CityLayout& city = City();
    for (const BuildingPlan& b : city.buildings) {
        // The centre is a point on the ground plan, so its y is the world's z, which is why the
        // message prints it as the second ground coordinate.
        for (const GroundRect& road : city.roadRects) ASSERT_FALSE(b.rect().Overlaps(road)) << "building at " << b.center.x << ", " << b.center.y;
        EXPECT_TRUE(city.blocks[static_cast<size_t>(b.block)].inner.Contains(b.center));
    }
    // The inner loop stops at the first building of another block, so it relies on buildings being
    // stored block by block. For blocks 0, 0, 0, 1, 1 it compares pairs 0-1, 0-2, 1-2 and 3-4,
    // which avoids testing every pair in a city of a thousand or more.
    for (size_t i = 0; i < city.buildings.size(); ++i)
        for (size_t j = i + 1; j < city.buildings.size() && city.buildings[j].block == city.buildings[i].block; ++j)
            EXPECT_FALSE(city.buildings[i].rect().Overlaps(city.buildings[j].rect()));
}

TEST(CityLayout, HasEveryKindOfBlock) {
    for (BlockKind kind : {BlockKind::Buildings, BlockKind::Park, BlockKind::Plaza, BlockKind::Ramps})
        EXPECT_FALSE(City().BlocksOf(kind).empty()) << static_cast<int>(kind);
    EXPECT_FALSE(City().ramps.empty());
}

TEST(CityLayout, SameSeedSameCityOtherSeedOtherCity) {
    CityTuning t;
    const CityLayout again = CityLayout::Plan(t);
    // Both plans use the default tuning. The sizes must match before the loop indexes one list by
    // the other's length.
    ASSERT_EQ(again.buildings.size(), City().buildings.size());
    for (size_t i = 0; i < again.buildings.size(); ++i) {
        EXPECT_EQ(again.buildings[i].center, City().buildings[i].center);
        EXPECT_EQ(again.buildings[i].size, City().buildings[i].size);
    }
    t.seed += 1;
    const CityLayout other = CityLayout::Plan(t);
    int differ = 0;
    // Another seed may give another number of buildings, so only the indexes present in both plans
    // are compared.
    for (size_t i = 0; i < std::min(other.buildings.size(), again.buildings.size()); ++i)
        differ += other.buildings[i].center != again.buildings[i].center;
    // Some centres may coincide by chance, so more than a hundred differences are asked for rather
    // than a difference everywhere.
    EXPECT_GT(differ, 100);
}

}  // namespace
}  // namespace content
