// Where a level's enemy groups stand, on the real city: clear of the landing and of the tutorial
// yard on every level, spread apart, nearest first, and more groups as the levels go on.
#include "content/city/CityLayout.h"
#include "content/combat/EnemyRobots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content {
namespace {

float Flat(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(EnemyGroups, EveryLevelLandsClearAndSpreadsItsGroupsNearestFirst) {
    const CityLayout city = CityLayout::Plan(CityTuning{});
    // The posts the level scene offers: plaza centres and road crossings.
    std::vector<eng::Vec3> posts, plazas;
    for (int i : city.BlocksOf(BlockKind::Plaza)) {
        const eng::Vec2 c = city.blocks[i].inner.center();
        plazas.push_back({c.x, city.SurfaceHeight(c), c.y});
    }
    ASSERT_GE(plazas.size(), 2u);
    posts = plazas;
    for (int i = 0; i <= city.tuning.blocksPerSide; ++i)
        for (int j = 0; j <= city.tuning.blocksPerSide; ++j)
            posts.push_back({city.tuning.RoadLine(i), 0, city.tuning.RoadLine(j)});
    const eng::Vec3 landing = plazas[0], yard = plazas[1];

    size_t previous = 0;
    for (int level = 0; level < 16; ++level) {
        const auto groups = PlanEnemyGroups(posts, landing, {yard}, level);
        EXPECT_GE(groups.size(), 3u) << "level " << level + 1;
        EXPECT_LE(groups.size(), 8u) << "level " << level + 1;
        EXPECT_GE(groups.size(), previous) << "level " << level + 1 << " has fewer groups than the one before";
        previous = groups.size();
        float lastDistance = 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            // Three robots a group, one more from the seventh level and from the thirteenth.
            ASSERT_EQ(groups[g].size(), level < 6 ? 3u : level < 12 ? 4u : 5u) << "level " << level + 1;
            const float share = 1.0f / static_cast<float>(groups[g].size());
            eng::Vec3 centre{0, 0, 0};
            for (const eng::Vec3& spot : groups[g]) {
                EXPECT_GT(Flat(spot, landing), 60.0f) << "level " << level + 1 << " group " << g;
                EXPECT_GT(Flat(spot, yard), 60.0f) << "level " << level + 1 << " group " << g;
                centre += spot * share;
            }
            EXPECT_GE(Flat(centre, landing), lastDistance - 0.01f) << "groups are sent nearest first";
            lastDistance = Flat(centre, landing);
            for (size_t h = 0; h < g; ++h) {
                eng::Vec3 other{0, 0, 0};
                for (const eng::Vec3& spot : groups[h]) other += spot / static_cast<float>(groups[h].size());
                EXPECT_GT(Flat(centre, other), 80.0f) << "level " << level + 1 << ": groups " << h << " and " << g << " bunch";
            }
        }
    }
    EXPECT_GT(previous, 3u) << "later levels have more groups than the first";
}

}  // namespace
}  // namespace content
