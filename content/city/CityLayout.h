// Where everything of the city goes, decided from the tuning and its seed before any object is
// made: blocks and their kinds, buildings, plazas, ramps and the road network. Pure data, so the
// same seed always gives the same city and tests can check the plan without a scene.
#pragma once

#include "content/city/CityTuning.h"
#include "packages/roads/RoadNetwork.h"

#include <vector>

namespace content {

using roads::RoadNetwork;
using roads::RoadNode;
using roads::RoadStreet;

enum class BlockKind { Buildings, Park, Plaza, Ramps };

/// An axis-aligned rectangle on the ground (x, z), metres.
struct GroundRect {
    eng::Vec2 min{0, 0}, max{0, 0};
    eng::Vec2 center() const { return (min + max) * 0.5f; }
    eng::Vec2 size() const { return max - min; }
    bool Overlaps(const GroundRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Contains(const eng::Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct CityBlock {
    int ix = 0, iz = 0;         ///< grid cell
    BlockKind kind = BlockKind::Buildings;
    GroundRect kerb;            ///< the block's outline at the kerb (sidewalk included)
    GroundRect inner;           ///< inside the sidewalk
};

struct BuildingPlan {
    eng::Vec2 center{0, 0};     ///< footprint centre (x, z)
    int footprint = 0;          ///< index into CityTuning::footprints
    int storeyClass = 0;        ///< index into CityTuning::storeys
    bool turned = false;        ///< footprint turned 90 degrees
    int palette = 0;            ///< facade colour scheme
    int block = 0;              ///< index into CityLayout::blocks
    eng::Vec3 size{0, 0, 0};    ///< x, height, z after turning
    GroundRect rect() const {
        return {center - eng::Vec2(size.x, size.z) * 0.5f, center + eng::Vec2(size.x, size.z) * 0.5f};
    }
};

struct RampPlan {
    eng::Vec3 position{0, 0, 0};
    float yaw = 0;              ///< degrees; the ramp rises towards its forward (+Z)
    eng::Vec3 size{8, 3, 14};   ///< width, height, length
};

class CityLayout {
public:
    static constexpr int kPalettes = 6;

    /// Plans the whole city from `tuning` (deterministic in its seed).
    static CityLayout Plan(const CityTuning& tuning);

    CityTuning tuning;
    std::vector<CityBlock> blocks;
    std::vector<BuildingPlan> buildings;
    std::vector<RampPlan> ramps;
    RoadNetwork roads;
    /// The carriageways (roads and crossings) as rectangles: nothing solid may stand on them.
    std::vector<GroundRect> roadRects;

    /// Blocks of one kind, by index into `blocks`.
    std::vector<int> BlocksOf(BlockKind kind) const;
    /// Height of the walkable surface at (x, z): the sidewalk top on a block, else the road.
    float SurfaceHeight(const eng::Vec2& p) const;
};

}  // namespace content
