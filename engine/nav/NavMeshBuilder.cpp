// The Recast pipeline, one tile at a time: rasterise the triangles touching the tile (plus a
// border so neighbouring tiles meet), filter what an agent cannot stand in, erode by the agent
// radius, split into regions (watershed, which gives the tidiest polygons for open streets),
// trace outlines, make convex polygons and a height detail, then hand the tile to Detour.
#include "engine/nav/NavMeshBuilder.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {

namespace {

constexpr unsigned short kWalkFlag = 1;  // every baked polygon can be walked; filters include it

/// Routes Recast's own complaints (too many vertices in a tile ...) to the bake's lines.
class RecastLog final : public rcContext {
public:
    explicit RecastLog(NavMeshBakeLines& lines) : rcContext(true), lines_(lines) {}

protected:
    // A negative len would turn into a huge size_t, hence the clamp. Progress messages match
    // neither category and are dropped.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        const std::string text(msg, static_cast<size_t>(std::max(len, 0)));
        if (category == RC_LOG_ERROR) lines_.Add(true, "navmesh bake: " + text);
        else if (category == RC_LOG_WARNING) lines_.Add(false, "navmesh bake: " + text);
    }

private:
    NavMeshBakeLines& lines_;
};

// What rcAlloc* hands out must go back through the matching rcFree*. These deleters let unique_ptr
// do that on each early return in TileBaker::Bake.
struct HeightfieldDeleter { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct CompactDeleter { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct ContourDeleter { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct PolyMeshDeleter { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct DetailDeleter { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };

// Copies the highest set bit of v - 1 into all lower bits, then adds one: 5 becomes 4, then 7,
// then 8. Because of the decrement an exact power stays as it is (8 gives 8). Zero wraps round and
// returns 0, so the caller passes at least 1.
unsigned int NextPow2(unsigned int v) {
    v--;
    v |= v >> 1; v |= v >> 2; v |= v >> 4; v |= v >> 8; v |= v >> 16;
    return v + 1;
}

// Counts shifts until nothing is left, which rounds down: 8 gives 3, 9 also gives 3, and 0 or 1
// gives 0.
unsigned int Log2(unsigned int v) {
    unsigned int r = 0;
    while (v >>= 1) ++r;
    return r;
}

/// Why the settings cannot bake, or empty when they can.
std::string CheckSettings(const NavMeshBuildSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(s.cellSize) || !positive(s.cellHeight)) return "cellSize and cellHeight must be above 0";
    if (!positive(s.agentHeight)) return "agentHeight must be above 0";
    // Written as !(x >= 0) rather than x < 0 so that NaN, which fails every comparison, is refused
    // as well.
    if (!(s.agentRadius >= 0.0f) || !(s.agentClimb >= 0.0f)) return "agentRadius and agentClimb must not be negative";
    if (!(s.agentMaxSlope > 0.0f && s.agentMaxSlope < 90.0f)) return "agentMaxSlope must be between 0 and 90 degrees";
    if (s.tileSize < 8 || s.tileSize > 1024) return "tileSize must be 8..1024 cells";
    return {};
}

/// The tile's bake, or empty when it has no walkable polygon.
struct TileData {
    // Allocated by dtCreateNavMeshData. There is no destructor, so BuildQuietly must either hand
    // it to the Detour mesh or dtFree it.
    unsigned char* data = nullptr;
    int size = 0;
    int polys = 0;
};

// Converts the settings to Recast's cell units once, then bakes any number of tiles. Bake reuses
// the scratch buffers indices_ and areas_, so one baker must not serve two threads; BuildQuietly
// makes one per worker. The sources, settings and lines are held by reference and must outlive it.
class TileBaker {
public:
    TileBaker(const NavMeshSources& src, const NavMeshBuildSettings& s, const float* bmin, const float* bmax,
              NavMeshBakeLines& lines)
        : src_(src), s_(s), lines_(lines), ctx_(lines) {
        std::memset(&cfg_, 0, sizeof(cfg_));
        cfg_.cs = s.cellSize;
        cfg_.ch = s.cellHeight;
        cfg_.walkableSlopeAngle = s.agentMaxSlope;
        // Height and radius round up and climb rounds down, so the grid never promises more room
        // than the agent has. With 0.3 m cells both ways, a height of 2.0 becomes 7 cells, a
        // radius of 0.5 becomes 2 and a climb of 0.4 becomes 1.
        cfg_.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
        cfg_.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
        cfg_.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
        cfg_.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
        cfg_.maxSimplificationError = s.maxSimplificationError;
        // The settings give the side of a square in cells, while Recast compares cell counts: a
        // side of 8 means 64 cells.
        cfg_.minRegionArea = s.minRegionSize * s.minRegionSize;
        cfg_.mergeRegionArea = s.mergeRegionSize * s.mergeRegionSize;
        // Detour refuses tiles whose polygons may have more corners than this.
        cfg_.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
        cfg_.tileSize = s.tileSize;
        // Erosion eats walkableRadius cells inwards from the heightfield's rim, so the border must
        // be wider than that for the tile proper to stay whole. BuildQuietly repeats this formula
        // as borderCells when it sorts triangles into tiles; change both together.
        cfg_.borderSize = cfg_.walkableRadius + 3;
        cfg_.width = cfg_.tileSize + cfg_.borderSize * 2;
        cfg_.height = cfg_.tileSize + cfg_.borderSize * 2;
        // The sample distance is given in cells, and anything below 0.9 switches the sampling off.
        // The error on the next line is scaled by cell height because it is measured vertically.
        cfg_.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
        cfg_.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
        rcVcopy(bmin_, bmin);
        rcVcopy(bmax_, bmax);
        // Walkable per triangle once, for every tile: ground facing up within the slope.
        const float cosSlope = std::cos(s.agentMaxSlope / 180.0f * static_cast<float>(M_PI));
        const auto& v = src.vertices();
        const auto& t = src.triangles();
        walkable_.resize(src.triangleCount());
        for (int i = 0; i < src.triangleCount(); ++i) {
            const float* a = &v[t[i * 3] * 3];
            const float* b = &v[t[i * 3 + 1] * 3];
            const float* c = &v[t[i * 3 + 2] * 3];
            // The winding decides which way the normal points: a floor triangle wound the other
            // way faces down and does not count as ground.
            const Vec3 n = glm::cross(Vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]), Vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
            const float len = glm::length(n);
            // n.y / len is the cosine of the slope. With a 45 degree limit (0.707), a 30 degree
            // ramp (0.866) passes and a 60 degree one (0.5) fails. A triangle without area has len
            // 0 and is ruled out before the division.
            const bool up = len > 0.0f && n.y / len > cosSlope;
            // Unwalkable triangles are marked, not removed: they are still rasterised and so act
            // as walls and ceilings.
            walkable_[i] = (src.areas()[i] == NavArea::Walkable && up) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        }
    }

    const rcConfig& config() const { return cfg_; }

    // Each stage reads what the one before it produced, so the order is fixed. An empty tile and a
    // failed stage both return empty TileData, and the caller skips either. Here ty counts along
    // world z.
    TileData Bake(int tx, int ty, const std::vector<int>& tris) {
        TileData out;
        if (tris.empty()) return out;
        const float tileWorld = cfg_.tileSize * cfg_.cs;
        // Only x and z are cut into tiles; y keeps the full height of the sources. With 64 cells
        // of 0.3 m a tile is 19.2 m wide, so tx = 1 covers 19.2 to 38.4 m from bmin.
        float tbmin[3] = {bmin_[0] + tx * tileWorld, bmin_[1], bmin_[2] + ty * tileWorld};
        float tbmax[3] = {bmin_[0] + (tx + 1) * tileWorld, bmax_[1], bmin_[2] + (ty + 1) * tileWorld};
        rcConfig cfg = cfg_;
        rcVcopy(cfg.bmin, tbmin);
        rcVcopy(cfg.bmax, tbmax);
        // Widens the box to match cfg.width and cfg.height: 64 cells plus two borders of 5 make 74
        // cells, or 22.2 m at 0.3 m each.
        cfg.bmin[0] -= cfg.borderSize * cfg.cs;
        cfg.bmin[2] -= cfg.borderSize * cfg.cs;
        cfg.bmax[0] += cfg.borderSize * cfg.cs;
        cfg.bmax[2] += cfg.borderSize * cfg.cs;

        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&ctx_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return out;
        // clear() keeps the capacity, so later tiles seldom need to allocate.
        indices_.clear();
        areas_.clear();
        for (int t : tris) {
            // The indices still refer to the whole vertex array, which is why the full vertex list
            // is passed below. areas_ must keep exactly one entry per index triple.
            indices_.insert(indices_.end(), &src_.triangles()[t * 3], &src_.triangles()[t * 3] + 3);
            areas_.push_back(walkable_[t]);
        }
        if (!rcRasterizeTriangles(&ctx_, src_.vertices().data(), src_.vertexCount(), indices_.data(), areas_.data(),
                                  static_cast<int>(areas_.size()), *solid, cfg.walkableClimb))
            return out;
        // Has to run before the ledge filter. It makes low obstacles such as kerbs walkable again
        // when they rise from walkable ground by no more than the climb, and would otherwise undo
        // the ledge filter's marks.
        rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid);

        std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
        if (!chf || !rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return out;
        // Nothing reads the solid heightfield after this; freeing it now lowers the peak memory
        // while several workers bake at once.
        solid.reset();
        // Pulls the ground in by the agent's radius, so that a path can treat the agent as a
        // point.
        if (!rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *chf)) return out;
        // Volumes are cut after the erosion, so the hole ends at the outline itself and is not
        // widened by the agent radius. They are tested against the box with its border, so
        // neighbouring tiles see the same cut near their shared edge.
        for (const NavMeshSources::Volume& v : src_.volumes()) {
            if (v.maxX < cfg.bmin[0] || v.minX > cfg.bmax[0] || v.maxZ < cfg.bmin[2] || v.minZ > cfg.bmax[2]) continue;
            rcMarkConvexPolyArea(&ctx_, v.outline.data(), static_cast<int>(v.outline.size() / 3), v.minY, v.maxY,
                                 RC_NULL_AREA, *chf);
        }
        // The watershed split on the next line works from these distances. Passing borderSize
        // there keeps the border cells out of the finished polygons.
        if (!rcBuildDistanceField(&ctx_, *chf)) return out;
        if (!rcBuildRegions(&ctx_, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return out;

        std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
        if (!cset || !rcBuildContours(&ctx_, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return out;
        if (cset->nconts == 0) return out;
        std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
        if (!pmesh || !rcBuildPolyMesh(&ctx_, *cset, cfg.maxVertsPerPoly, *pmesh)) return out;
        std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
        if (!dmesh || !rcBuildPolyMeshDetail(&ctx_, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
            return out;
        if (pmesh->npolys == 0) return out;
        // Tile vertices are addressed by 16-bit indices with 0xffff reserved. Detour would refuse
        // such a tile too, but checking here lets the message name the cause.
        if (pmesh->nverts >= 0xffff) {
            lines_.Add(true, fmt::format("navmesh bake: tile ({}, {}) has {} vertices, more than a tile can hold; "
                                         "lower tileSize", tx, ty, pmesh->nverts));
            return out;
        }
        // The flag is taken from the area before the area is rewritten. Walkable polygons end up
        // with Detour area 0 and kWalkFlag; anything else keeps flag 0, which no filter's include
        // mask can match.
        for (int i = 0; i < pmesh->npolys; ++i) {
            pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
            if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
        }

        dtNavMeshCreateParams params;
        // The zeroes also stand for the optional parts left unset below, such as off-mesh
        // connections.
        std::memset(&params, 0, sizeof(params));
        params.verts = pmesh->verts;
        params.vertCount = pmesh->nverts;
        params.polys = pmesh->polys;
        params.polyAreas = pmesh->areas;
        params.polyFlags = pmesh->flags;
        params.polyCount = pmesh->npolys;
        params.nvp = pmesh->nvp;
        params.detailMeshes = dmesh->meshes;
        params.detailVerts = dmesh->verts;
        params.detailVertsCount = dmesh->nverts;
        params.detailTris = dmesh->tris;
        params.detailTriCount = dmesh->ntris;
        // These three are in metres, unlike their namesakes in cfg, which count cells.
        params.walkableHeight = s_.agentHeight;
        params.walkableRadius = s_.agentRadius;
        params.walkableClimb = s_.agentClimb;
        params.tileX = tx;
        params.tileY = ty;
        params.tileLayer = 0;
        // Taken from the polygon mesh, not from cfg: Recast has already removed the border from
        // these bounds, and the vertices are stored as cell offsets from them.
        rcVcopy(params.bmin, pmesh->bmin);
        rcVcopy(params.bmax, pmesh->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
            lines_.Add(true, fmt::format("navmesh bake: tile ({}, {}) could not be packed for Detour", tx, ty));
            out = TileData{};
            return out;
        }
        out.polys = pmesh->npolys;
        return out;
    }

private:
    const NavMeshSources& src_;
    const NavMeshBuildSettings& s_;
    NavMeshBakeLines& lines_;
    rcConfig cfg_;
    float bmin_[3], bmax_[3];
    RecastLog ctx_;
    std::vector<unsigned char> walkable_;
    std::vector<int> indices_;
    std::vector<unsigned char> areas_;
};

}  // namespace

// Workers call this concurrently through their bakers, hence the lock.
void NavMeshBakeLines::Add(bool error, std::string text) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(error, std::move(text));
}

// Swaps the lines out under the lock and logs them after releasing it, so a slow log never holds
// up a worker. A second call writes only what was added since.
void NavMeshBakeLines::Flush() {
    std::vector<std::pair<bool, std::string>> lines;
    {
        std::lock_guard lock(mutex_);
        lines.swap(lines_);
    }
    for (auto& [error, text] : lines) {
        if (error) Log::Error("{}", text);
        else Log::Info("{}", text);
    }
}

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                                                   NavMeshBakeProgress* progress) {
    NavMeshBakeLines lines;
    auto mesh = BuildQuietly(sources, settings, progress, lines);
    lines.Flush();
    return mesh;
}

namespace {

/// How many threads bake tiles: every core but one for the main thread, at least one.
int BakeThreads(int tiles) {
    // hardware_concurrency() may return 0, which the clamp turns into 1. No more than 16 threads
    // run, nor more than there are tiles: 8 cores give 7 threads for 100 tiles but 3 for 3 tiles.
    // The inner max keeps the upper bound from falling below the lower one.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, std::max(1, std::min(tiles, 16)));
}

}  // namespace

// Checks the input, sorts triangles into tiles, bakes the tiles in parallel and assembles them on
// the calling thread. It blocks until all of that is done and returns nullptr on refusal or
// failure, with the reason in `lines`, which the caller flushes.
std::shared_ptr<NavMeshData> NavMeshBuilder::BuildQuietly(const NavMeshSources& sources,
                                                          const NavMeshBuildSettings& settings,
                                                          NavMeshBakeProgress* progress, NavMeshBakeLines& lines) {
    const auto started = std::chrono::steady_clock::now();
    if (const std::string why = CheckSettings(settings); !why.empty()) {
        lines.Add(true, "navmesh bake refused: " + why);
        return nullptr;
    }
    if (sources.triangleCount() == 0) {
        lines.Add(true, "navmesh bake refused: no source triangles; add the ground with NavMeshSources first");
        return nullptr;
    }
    float bmin[3], bmax[3];
    rcCalcBounds(sources.vertices().data(), sources.vertexCount(), bmin, bmax);
    int gridW = 0, gridH = 0;
    rcCalcGridSize(bmin, bmax, settings.cellSize, &gridW, &gridH);
    const int ts = settings.tileSize;
    // Rounds up so that a partly filled last tile is kept: 130 cells at 64 per tile give 3 tiles.
    const int tilesX = (gridW + ts - 1) / ts;
    const int tilesY = (gridH + ts - 1) / ts;
    // Detour packs salt, tile and polygon into one 32-bit reference and insists on 10 bits of
    // salt, leaving 22 to share. A 3 x 3 grid rounds up to 16 tiles, so 4 bits go to tiles and 18
    // to polygons. The cap of 14 leaves at least 8 bits for polygons; 200 x 100 tiles exceed its
    // 16384 and are refused below.
    const unsigned int tileBits = std::min(Log2(NextPow2(static_cast<unsigned>(std::max(tilesX * tilesY, 1)))), 14u);
    if (static_cast<unsigned>(tilesX * tilesY) > (1u << tileBits)) {
        lines.Add(true, fmt::format("navmesh bake refused: {} x {} tiles is more than one mesh holds; raise "
                                    "tileSize or cellSize", tilesX, tilesY));
        return nullptr;
    }
    const unsigned int polyBits = 22 - tileBits;

    const float tileWorld = ts * settings.cellSize;
    // Must equal the borderSize TileBaker computes, or triangles that reach only into a tile's
    // border would be missing and neighbouring edges would not meet.
    const int borderCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize)) + 3;
    const float border = borderCells * settings.cellSize;

    // Which triangles each tile (with its border) must rasterise.
    std::vector<std::vector<int>> buckets(static_cast<size_t>(tilesX) * tilesY);
    const auto& v = sources.vertices();
    const auto& t = sources.triangles();
    for (int i = 0; i < sources.triangleCount(); ++i) {
        float lo[2] = {FLT_MAX, FLT_MAX}, hi[2] = {-FLT_MAX, -FLT_MAX};
        for (int k = 0; k < 3; ++k) {
            const float* p = &v[t[i * 3 + k] * 3];
            lo[0] = std::min(lo[0], p[0]); hi[0] = std::max(hi[0], p[0]);
            lo[1] = std::min(lo[1], p[2]); hi[1] = std::max(hi[1], p[2]);
        }
        // A triangle goes to each tile whose bordered box its own box touches. With 19.2 m tiles
        // and a 1.5 m border, one spanning x 18 to 19 from bmin lies in tile 0 but also reaches
        // tile 1, as 20.5 / 19.2 floors to 1. At the outer edge the border gives -1 or one past
        // the end, which the clamp pulls back.
        const int x0 = std::clamp(static_cast<int>(std::floor((lo[0] - border - bmin[0]) / tileWorld)), 0, tilesX - 1);
        const int x1 = std::clamp(static_cast<int>(std::floor((hi[0] + border - bmin[0]) / tileWorld)), 0, tilesX - 1);
        const int y0 = std::clamp(static_cast<int>(std::floor((lo[1] - border - bmin[2]) / tileWorld)), 0, tilesY - 1);
        const int y1 = std::clamp(static_cast<int>(std::floor((hi[1] + border - bmin[2]) / tileWorld)), 0, tilesY - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(y) * tilesX + x].push_back(i);
    }

    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    // The same origin Bake measures its tiles from, so tile coordinates mean the same place in
    // both.
    rcVcopy(params.orig, bmin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        dtFreeNavMesh(mesh);
        lines.Add(true, fmt::format("navmesh bake failed: Detour could not make a mesh of {} tiles", params.maxTiles));
        return nullptr;
    }
    // Tiles are independent: each worker takes the next unbaked one. Detour's mesh is filled
    // afterwards, in tile order, on this thread, so the result does not depend on the threads.
    const int tileCount = tilesX * tilesY;
    if (progress) progress->tilesTotal = tileCount;
    // Sized up front and never grown, so each worker can write its own slot without a lock.
    std::vector<TileData> baked(static_cast<size_t>(tileCount));
    std::atomic<int> next{0};
    auto work = [&] {
        TileBaker baker(sources, settings, bmin, bmax, lines);
        // The atomic increment gives each index to one worker only. Numbers past the end simply
        // end that worker's loop.
        for (int i = next++; i < tileCount; i = next++) {
            baked[static_cast<size_t>(i)] = baker.Bake(i % tilesX, i / tilesX, buckets[static_cast<size_t>(i)]);
            if (progress) ++progress->tilesDone;
        }
    };
    const int threads = BakeThreads(tileCount);
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread runs work() as well: 7 threads means 6 are spawned.
    for (int i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
    // The workers hold references to this function's locals, and `baked` may be read only once
    // they have all finished.
    for (std::thread& w : workers) w.join();

    int polys = 0, tiles = 0;
    for (int i = 0; i < tileCount; ++i) {
        TileData& tile = baked[static_cast<size_t>(i)];
        const int x = i % tilesX, y = i / tilesX;
        if (!tile.data) continue;
        // With DT_TILE_FREE_DATA the mesh owns the data once it accepts the tile. On refusal it is
        // still ours, so it is freed here.
        if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
            lines.Add(true, fmt::format("navmesh bake: tile ({}, {}) was refused by Detour", x, y));
            continue;
        }
        if (tile.polys > (1 << polyBits))
            lines.Add(false, fmt::format("navmesh bake: tile ({}, {}) has {} polygons, more than ids can address; "
                                         "raise cellSize", x, y, tile.polys));
        polys += tile.polys;
        ++tiles;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Also reached when no tile could be baked or added; an empty mesh is never returned.
    if (polys == 0) {
        dtFreeNavMesh(mesh);
        lines.Add(true, fmt::format("navmesh bake found nothing walkable in {} triangles (in {:.0f} ms); ground must "
                                    "face up and be wider than twice the agent radius", sources.triangleCount(), ms));
        return nullptr;
    }
    lines.Add(false, fmt::format("navmesh baked in {:.0f} ms: {} polys in {} tiles ({} source triangles, {} threads)",
                                 ms, polys, tiles, sources.triangleCount(), threads));
    return std::make_shared<NavMeshData>(mesh, settings, polys, tiles);
}

std::shared_ptr<NavMeshData> NavMeshBuilder::Bake(const NavMeshSources& sources, const NavMeshBuildSettings& settings) {
    auto mesh = Build(sources, settings);
    // A failed bake publishes nothing, since publishing null would drop the mesh now in use.
    if (mesh) NavMesh::Publish(mesh);
    return mesh;
}

}  // namespace eng
