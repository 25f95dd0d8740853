// Queries on one baked mesh. Every query clamps its inputs to the mesh first; a point off the
// mesh is an expected condition (a spawn point in a river), so it answers false, never asserts.
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>

namespace eng {

namespace {
// Answers nearest-point, path and ray queries through one Detour query object owned by each
// NavMeshData. A query first snaps its starting point to a polygon with findNearestPoly, since
// Detour's path and ray searches work from polygon references, not bare positions. The query
// object keeps its search nodes between calls, so even these const methods must not run on one
// mesh from several threads at once. The limits here size that node pool and the stack buffers for
// polygons and corners.
constexpr int kMaxQueryNodes = 4096;  // A* nodes per search: enough for a path across a city
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
}  // namespace

// Starts at the second corner, so an empty or one-corner path gives 0. Corners (0,0,0), (3,0,4)
// and (3,0,10) give 5 + 6 = 11.
float NavMeshPath::Length() const {
    float sum = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
    return sum;
}

NavMeshData::NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings, int polyCount, int tileCount)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), filter_(std::make_unique<dtQueryFilter>()),
      settings_(settings), polyCount_(polyCount), tileCount_(tileCount) {
    query_->init(mesh_, kMaxQueryNodes);
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// These are half sizes, measured from the centre of the box. The default person gets 1, 2, 1, a
// box 2 m wide and 4 m high; the giant robot gets 4, 8, 4.
Vec3 NavMeshData::EndExtents() const {
    const float r = std::max(settings_.agentRadius * 2.0f, 1.0f);
    return {r, std::max(settings_.agentHeight, 2.0f), r};
}

bool NavMeshData::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success even when the box holds no polygon, leaving the reference 0, so both
    // have to be tested.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, ext, filter_.get(), &ref, nearest)) || ref == 0)
        return false;
    const Vec3 p(nearest[0], nearest[1], nearest[2]);
    const float d = Distance(p, point);
    // The search box reaches past the sphere in its corners.
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavMeshData::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const {
    path.corners.clear();
    path.status = NavMeshPathStatus::Invalid;
    const Vec3 ext = EndExtents();
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, &ext.x, filter_.get(), &startRef, start)) || !startRef)
        return false;
    if (dtStatusFailed(query_->findNearestPoly(&to.x, &ext.x, filter_.get(), &endRef, end)) || !endRef)
        return false;
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus s = query_->findPath(startRef, endRef, start, end, filter_.get(), polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(s) || polyCount == 0) return false;
    // A last polygon other than the goal's means the search stopped short, whether the goal is cut
    // off or the route exceeds kMaxPathPolys.
    const bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(s, DT_PARTIAL_RESULT);
    // Pulls the end point onto the last polygon reached; otherwise the corners would be aimed at a
    // goal outside the corridor.
    if (polys[polyCount - 1] != endRef) query_->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    query_->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxCorners);
    path.corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return cornerCount > 0;
}

bool NavMeshData::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    const Vec3 ext = EndExtents();
    dtPolyRef startRef = 0;
    float start[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, &ext.x, filter_.get(), &startRef, start)) || !startRef) {
        hit.position = from;
        hit.hit = true;
        return true;
    }
    float t = 0.0f;
    float normal[3] = {0, 0, 0};
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    query_->raycast(startRef, start, &to.x, filter_.get(), &t, normal, polys, &polyCount, kMaxPathPolys);
    const Vec3 s(start[0], start[1], start[2]);
    // Detour sets t to FLT_MAX when no wall was met; otherwise it is the fraction of the way from
    // start to end.
    if (t == FLT_MAX) {
        // Reached: report the end on the surface of the last polygon crossed.
        float h = to.y;
        if (polyCount > 0) query_->getPolyHeight(polys[polyCount - 1], &to.x, &h);
        hit.position = Vec3(to.x, h, to.z);
        hit.distance = Distance(s, hit.position);
        return false;
    }
    // From x = 0 to x = 10 with t = 0.4 the hit lies at x = 4. The ray ignores height, so the
    // interpolated y is then replaced by the surface height where the polygon gives one.
    hit.position = s + (to - s) * t;
    if (polyCount > 0) query_->getPolyHeight(polys[polyCount - 1], &hit.position.x, &hit.position.y);
    hit.normal = Vec3(normal[0], normal[1], normal[2]);
    // Measured from the snapped start, not from the caller's `from`.
    hit.distance = Distance(s, hit.position);
    hit.hit = true;
    return true;
}

}  // namespace eng
