// Where the level's dressing goes, checked on the city plan for every plaza a player might land
// on: the landing plaza's set pieces stay on the plaza and off the way to the nearest enemy
// groups; the deep water keeps off the roads, the paths and the mission givers and rings the city.
#include "content/level/SceneBehaviours.h"

#include "content/city/CityLayout.h"
#include "content/world/WorldSpots.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content {
namespace {

using eng::Vec2;
using eng::Vec3;

const CityLayout& City() {
    static const CityLayout city = CityLayout::Plan(CityTuning{});
    return city;
}

/// Every plaza's middle, where a level may put its landing.
std::vector<Vec3> Landings() {
    std::vector<Vec3> out;
    for (int i : City().BlocksOf(BlockKind::Plaza)) {
        const Vec2 c = City().blocks[static_cast<size_t>(i)].inner.center();
        out.push_back({c.x, City().SurfaceHeight(c), c.y});
    }
    return out;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

Vec2 Flat(const Vec3& v) { return {v.x, v.z}; }

TEST(DressingPlan, TheSetPiecesStayByTheLandingPlazaAndOffTheWayToTheNearestGroups) {
    // How far each piece reaches from its planned spot: the tanker with the volume that starts
    // its shot, the depot from its shelter to the far side of its bay.
    struct Piece {
        const char* name;
        Vec3 DressingPlan::*at;
        float reach;
        bool onThePlaza;  // else on the sidewalk round it, behind the planters
    };
    const Piece pieces[] = {{"tanker", &DressingPlan::tanker, 12.0f, false}, {"bus depot", &DressingPlan::busStop, 13.0f, true}};
    const float pitch = City().tuning.blockPitch;
    for (const Vec3& landing : Landings()) {
        const DressingPlan plan = PlanDressing(City(), landing);
        const CityBlock* block = nullptr;
        for (const CityBlock& b : City().blocks)
            if (b.inner.Contains(Flat(landing))) block = &b;
        ASSERT_TRUE(block);
        for (const Piece& p : pieces) {
            SCOPED_TRACE(p.name);
            const Vec2 at = Flat(plan.*p.at);
            EXPECT_EQ(block->inner.Contains(at), p.onThePlaza);
            const GroundRect& within = p.onThePlaza ? block->inner : block->kerb;
            EXPECT_GT(std::min({at.x - within.min.x, within.max.x - at.x, at.y - within.min.y, within.max.y - at.y}), 1.5f)
                << (p.onThePlaza ? "on the planters of the rim" : "on the road");
            // The nearest enemy posts are the four crossings at the plaza's corners.
            for (float dx : {-0.5f, 0.5f})
                for (float dz : {-0.5f, 0.5f}) {
                    const Vec2 crossing = Flat(landing) + Vec2(dx, dz) * pitch;
                    EXPECT_GT(DistanceToSegment(at, Flat(landing), crossing), p.reach + 2.0f)
                        << "in the way to the crossing at " << crossing.x << ", " << crossing.y;
                }
        }
        EXPECT_GT(glm::length(Flat(plan.tanker) - Flat(plan.busStop)), 12.0f + 13.0f);
    }
}

TEST(DressingPlan, EveryParkHasItsPondOffThePathsAndClearOfTheMissionGivers) {
    const Vec3 landing = Landings().front();
    const DressingPlan plan = PlanDressing(City(), landing);
    const std::vector<int> parks = City().BlocksOf(BlockKind::Park);
    ASSERT_EQ(plan.ponds.size(), parks.size());
    for (int i : parks) {
        const CityBlock& park = City().blocks[static_cast<size_t>(i)];
        const GroundRect* pond = nullptr;
        for (const GroundRect& p : plan.ponds)
            if (park.inner.Contains(p.center())) pond = &p;
        ASSERT_TRUE(pond) << "a park without its pond";
        EXPECT_TRUE(park.inner.Contains(pond->min) && park.inner.Contains(pond->max)) << "the water spills out of its park";
        const Vec2 c = park.inner.center();
        // The footpaths cross the park along its middle lines, 3 m wide.
        EXPECT_FALSE(pond->min.x < c.x + 4.0f && pond->max.x > c.x - 4.0f) << "on the footpath along z";
        EXPECT_FALSE(pond->min.y < c.y + 4.0f && pond->max.y > c.y - 4.0f) << "on the footpath along x";
        EXPECT_GT(pond->size().x, 20.0f) << "too small to see from the road";
    }
    for (size_t k = 1; k < plan.ponds.size(); ++k)
        EXPECT_LE(glm::length(plan.ponds[k - 1].center() - Flat(landing)), glm::length(plan.ponds[k].center() - Flat(landing)))
            << "nearest first";
    for (const GiverSpot& g : PlanWorldSpots(City(), landing).givers)
        for (const GroundRect& p : plan.ponds) EXPECT_FALSE(p.Contains(Flat(g.position))) << "a mission giver in a pond";
}

TEST(DressingPlan, TheRiverRingsTheCityBeyondItsOuterRoads) {
    const DressingPlan plan = PlanDressing(City(), Landings().front());
    ASSERT_EQ(plan.river.size(), 4u);
    for (const GroundRect& r : plan.river) {
        for (const GroundRect& road : City().roadRects) EXPECT_FALSE(r.Overlaps(road)) << "water on a road";
        for (const CityBlock& b : City().blocks) EXPECT_FALSE(r.Overlaps(b.kerb)) << "water in a block";
    }
    // Every way out of the city crosses it: points round a square just outside the city are wet.
    const float edge = City().tuning.extent() * 0.5f;
    for (float d : {edge + 16.0f, edge + 30.0f, edge + 42.0f})
        for (float s = -d; s <= d; s += d / 8.0f)
            for (const Vec2& p : {Vec2(s, d), Vec2(s, -d), Vec2(d, s), Vec2(-d, s)}) {
                bool wet = false;
                for (const GroundRect& r : plan.river) wet = wet || r.Contains(p);
                EXPECT_TRUE(wet) << "a dry way out at " << p.x << ", " << p.y;
            }
    for (const GroundRect& r : plan.river) EXPECT_FALSE(r.Contains({edge + 5.0f, 0})) << "no verge to stop on";
}

}  // namespace
}  // namespace content
