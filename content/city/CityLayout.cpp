/*
 * Turns a tuning into a complete city plan of plain data: blocks with their kinds, buildings,
 * ramps and the road network with its carriageway strips. Kinds are chosen first, then blocks are
 * laid out between the road lines, then buildings and ramps fill them, and the roads come last.
 * One random generator, seeded from the tuning, is passed through these stages, so adding,
 * removing or reordering a draw changes what is planned after it. The finished plan is only read
 * by the queries at the end and by the city builder.
 */
#include "content/city/CityLayout.h"

#include <algorithm>
#include <random>

namespace content {
namespace {

using eng::Vec2;
using eng::Vec3;

/// Kinds for every block: shares from the tuning, at least one of each, the centre a plaza
/// (the fight of the first level starts there).
std::vector<BlockKind> ChooseKinds(const CityTuning& t, std::mt19937& rng) {
    const int n = t.blocksPerSide;
    std::vector<BlockKind> kinds(static_cast<size_t>(n * n), BlockKind::Buildings);
    std::vector<int> order(kinds.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), rng);
    // Same numbering as the blocks in Plan, ix * n + iz. With n = 5 the centre is 2 * 5 + 2 = 12;
    // with an even n it is the block just past the middle.
    const int centre = (n / 2) * n + n / 2;
    kinds[static_cast<size_t>(centre)] = BlockKind::Plaza;
    // Rounds down, but never below one: with 25 blocks a share of 0.25 gives 6, and 0.02 gives 1.
    auto count = [&](float share) { return std::max(1, static_cast<int>(share * static_cast<float>(kinds.size()))); };
    size_t next = 0;
    // The kinds share one cursor into the shuffled order, so no block is assigned twice. The
    // centre counts as the first plaza, hence the start at 1, and is skipped when met. If the
    // order runs out, the kind being placed and those after it get fewer blocks; blocks never
    // reached stay Buildings.
    auto assign = [&](BlockKind kind, int wanted) {
        for (int placed = kind == BlockKind::Plaza ? 1 : 0; placed < wanted && next < order.size(); ++next) {
            const int b = order[next];
            if (b == centre) continue;
            kinds[static_cast<size_t>(b)] = kind;
            ++placed;
        }
    };
    assign(BlockKind::Plaza, count(t.plazaShare));
    assign(BlockKind::Park, count(t.parkShare));
    assign(BlockKind::Ramps, count(t.rampShare));
    return kinds;
}

void PlanBuildings(CityLayout& city, int blockIndex, std::mt19937& rng) {
    const CityTuning& t = city.tuning;
    const CityBlock& b = city.blocks[static_cast<size_t>(blockIndex)];
    const GroundRect lot{b.inner.min + Vec2(t.buildingSetback), b.inner.max - Vec2(t.buildingSetback)};
    const int k = std::max(1, t.lotsPerBlockSide);
    const Vec2 cell = lot.size() / static_cast<float>(k);
    // Taller towers towards the middle of the city, low houses at its rim.
    const Vec2 c = b.kerb.center();
    const float rim = std::max(std::fabs(c.x), std::fabs(c.y)) / (t.extent() * 0.5f);
    const int tallest = static_cast<int>(t.storeys.size()) - 1;
    // With five storey entries tallest is 4: rim 0 gives 5, clamped to 4; rim 0.5 gives 3; rim 0.9
    // gives 1. The tuning needs at least two entries, as clamp requires its low bound not to
    // exceed its high one.
    const int top = std::clamp(static_cast<int>(std::round((1.0f - rim) * static_cast<float>(tallest) + 1.0f)), 1, tallest);
    std::uniform_int_distribution<int> footprint(0, static_cast<int>(t.footprints.size()) - 1);
    std::uniform_int_distribution<int> palette(0, CityLayout::kPalettes - 1);
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            // The middle lot of a block is its courtyard.
            if (k >= 3 && i == k / 2 && j == k / 2) continue;
            BuildingPlan p;
            p.block = blockIndex;
            p.footprint = footprint(rng);
            p.turned = unit(rng) < 0.5f;
            p.palette = palette(rng);
            // Draws from the allowed top class and up to two below it: top 3 gives 1 to 3, top 1
            // gives 0 or 1.
            p.storeyClass = std::uniform_int_distribution<int>(std::max(0, top - 2), top)(rng);
            Vec2 fp = t.footprints[static_cast<size_t>(p.footprint)];
            if (p.turned) std::swap(fp.x, fp.y);
            // Never larger than the lot it stands on.
            fp = glm::min(fp, cell - Vec2(1.0f));
            p.size = Vec3(fp.x, t.storeyHeight * static_cast<float>(t.storeys[static_cast<size_t>(p.storeyClass)]), fp.y);
            // The shift never exceeds the free space on either side, so a building stays inside
            // its own cell and can't overlap a neighbour. A 14 m footprint in a 20 m cell has 3 m
            // of slack; a lotJitter of 2 then limits the shift to 2 m.
            const Vec2 slack = glm::max(Vec2(0), (cell - fp) * 0.5f);
            const Vec2 shift = glm::min(slack, Vec2(t.lotJitter)) * Vec2(jitter(rng), jitter(rng));
            p.center = lot.min + cell * Vec2(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f) + shift;
            city.buildings.push_back(p);
        }
}

void PlanRoads(CityLayout& city) {
    const CityTuning& t = city.tuning;
    const int n = t.blocksPerSide;
    const float y = 0.0f;
    // A pitch of 100 with a spacing of 25 gives 4 segments, so 3 nodes between two crossings. A
    // spacing wider than the pitch still gives 1, which links the crossings directly.
    const int perSegment = std::max(1, static_cast<int>(std::round(t.blockPitch / t.nodeSpacing)));
    // Intersections first, so node (i, j) of the grid has index i * (n + 1) + j.
    std::vector<int> grid(static_cast<size_t>((n + 1) * (n + 1)));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            grid[static_cast<size_t>(i * (n + 1) + j)] = city.roads.AddNode({t.RoadLine(i), y, t.RoadLine(j)}, t.laneWidth, true);
    // Streets along x (fixed z = line j) and along z (fixed x = line i), with nodes between crossings.
    for (int axis = 0; axis < 2; ++axis)
        for (int line = 0; line <= n; ++line) {
            RoadStreet street;
            street.name = (axis == 0 ? "Avenue " : "Street ") + std::to_string(line);
            for (int s = 0; s <= n; ++s) {
                // Both axes look crossings up in the same grid, so an avenue and a street that
                // meet share one node, and that is what connects them.
                const int cross = axis == 0 ? grid[static_cast<size_t>(s * (n + 1) + line)] : grid[static_cast<size_t>(line * (n + 1) + s)];
                if (!street.nodes.empty()) {
                    // Taken before the loop below, because the street's last node moves on with
                    // each one added, while interpolation must keep starting from the previous
                    // crossing.
                    const Vec3 from = city.roads.nodes[static_cast<size_t>(street.nodes.back())].position;
                    const Vec3 to = city.roads.nodes[static_cast<size_t>(cross)].position;
                    for (int m = 1; m < perSegment; ++m) {
                        const int mid = city.roads.AddNode(eng::Lerp(from, to, static_cast<float>(m) / static_cast<float>(perSegment)),
                                                           t.laneWidth, false);
                        city.roads.Link(street.nodes.back(), mid);
                        street.nodes.push_back(mid);
                    }
                    city.roads.Link(street.nodes.back(), cross);
                }
                street.nodes.push_back(cross);
            }
            city.roads.streets.push_back(std::move(street));
        }
    city.roads.OrderAlongStreets();
    // Carriageways: one long strip per road line each way (crossings included).
    const float half = t.roadWidth() * 0.5f;
    // The strips run half a road past the outermost lines, so the corner crossings are covered in
    // full.
    const float lo = t.RoadLine(0) - half, hi = t.RoadLine(n) + half;
    for (int i = 0; i <= n; ++i) {
        const float c = t.RoadLine(i);
        city.roadRects.push_back({{c - half, lo}, {c + half, hi}});
        city.roadRects.push_back({{lo, c - half}, {hi, c + half}});
    }
}

}  // namespace

CityLayout CityLayout::Plan(const CityTuning& tuning) {
    CityLayout city;
    city.tuning = tuning;
    std::mt19937 rng(tuning.seed);
    const int n = tuning.blocksPerSide;
    const auto kinds = ChooseKinds(tuning, rng);
    const float half = tuning.roadWidth() * 0.5f;
    for (int ix = 0; ix < n; ++ix)
        for (int iz = 0; iz < n; ++iz) {
            CityBlock b;
            b.ix = ix;
            b.iz = iz;
            b.kind = kinds[static_cast<size_t>(ix * n + iz)];
            // With road lines at 0 and 100 and a road 20 wide, the kerb runs from 10 to 90; a
            // sidewalk of 4 leaves an inner area from 14 to 86.
            b.kerb = {{tuning.RoadLine(ix) + half, tuning.RoadLine(iz) + half},
                      {tuning.RoadLine(ix + 1) - half, tuning.RoadLine(iz + 1) - half}};
            b.inner = {b.kerb.min + eng::Vec2(tuning.sidewalkWidth), b.kerb.max - eng::Vec2(tuning.sidewalkWidth)};
            city.blocks.push_back(b);
        }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Walking the blocks in index order keeps the buildings grouped by ascending block.
    // CityBuilder::BuildBlocks relies on this: it finds each block's buildings with a single
    // cursor that only moves forward.
    for (size_t i = 0; i < city.blocks.size(); ++i) {
        const CityBlock& b = city.blocks[i];
        if (b.kind == BlockKind::Buildings) PlanBuildings(city, static_cast<int>(i), rng);
        if (b.kind == BlockKind::Ramps) {
            // Two ramps facing each other across the block: jump from one, land near the other.
            const eng::Vec2 c = b.inner.center();
            const float yaw = unit(rng) < 0.5f ? 0.0f : 90.0f;
            const eng::Vec2 axis = yaw == 0.0f ? eng::Vec2(0, 1) : eng::Vec2(1, 0);
            const float y = tuning.sidewalkHeight;
            const eng::Vec2 a = c - axis * 20.0f, d = c + axis * 20.0f;
            // The half turn between the two points their lips at each other: at yaw 0 the
            // builder's lip trigger sits 0.45 * 14 = 6.3 m ahead of the ramp's position, so at
            // -13.7 and +13.7 from the block's centre. Positions must stay within the kerb, since
            // the builder finds a ramp's row by the block containing it.
            city.ramps.push_back({{a.x, y, a.y}, yaw, {8, 3, 14}});
            city.ramps.push_back({{d.x, y, d.y}, yaw + 180.0f, {8, 3, 14}});
        }
    }
    PlanRoads(city);
    return city;
}

// Indices come in ascending order; the result is empty when no block has the kind.
std::vector<int> CityLayout::BlocksOf(BlockKind kind) const {
    std::vector<int> out;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].kind == kind) out.push_back(static_cast<int>(i));
    return out;
}

// The whole area within a kerb counts as raised, lawns and plazas included; roads and the country
// outside give 0. Buildings and ramps standing on a block are not considered.
float CityLayout::SurfaceHeight(const eng::Vec2& p) const {
    for (const CityBlock& b : blocks)
        if (b.kerb.Contains(p)) return tuning.sidewalkHeight;
    return 0.0f;
}

}  // namespace content
