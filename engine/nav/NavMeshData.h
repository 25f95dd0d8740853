// One baked navigation mesh and the queries on it: nearest point, path and straight-line walk.
// Wraps a Detour mesh and its query object; NavMeshBuilder makes these, NavMesh publishes one.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

/// Agent size and reach the mesh was baked for, and the voxel and tile sizes of the bake.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;           ///< metres kept clear of walls
    float agentHeight = 2.0f;           ///< metres of headroom needed
    float agentClimb = 0.4f;            ///< highest step walked up, metres
    float agentMaxSlope = 45.0f;        ///< steepest walkable ground, degrees
    float cellSize = 0.25f;             ///< horizontal voxel, metres; half the radius or less keeps gaps open
    float cellHeight = 0.2f;            ///< vertical voxel, metres
    int tileSize = 64;                  ///< tile side in cells; bigger tiles bake fewer seams, smaller ones less memory
    float maxEdgeLength = 12.0f;        ///< longest polygon edge along a wall, metres
    float maxSimplificationError = 1.3f;///< how far a wall outline may stray from the voxels, cells
    int minRegionSize = 8;              ///< islands smaller than this many cells squared are dropped
    int mergeRegionSize = 20;           ///< regions smaller than this many cells squared merge into neighbours
    float detailSampleDistance = 6.0f;  ///< height sampling step of the surface detail, cells
    float detailSampleMaxError = 1.0f;  ///< allowed height error of the surface detail, cell heights

    /// People on foot: radius 0.5, height 2, climb 0.4 (the defaults above).
    static NavMeshBuildSettings People() { return {}; }
    /// A giant robot: radius 2, height 8, climb 1, coarser voxels (0.5 x 0.25).
    static NavMeshBuildSettings GiantRobot() {
        NavMeshBuildSettings s;
        s.agentRadius = 2.0f;
        s.agentHeight = 8.0f;
        s.agentClimb = 1.0f;
        s.cellSize = 0.5f;
        s.cellHeight = 0.25f;
        return s;
    }
};

/// Where a query met the mesh.
struct NavMeshHit {
    Vec3 position{0, 0, 0};  ///< the point on the mesh (or where a ray was blocked)
    Vec3 normal{0, 0, 0};    ///< wall normal of a blocked ray; zero otherwise
    float distance = 0.0f;   ///< from the query point, metres
    bool hit = false;        ///< a point was found (SamplePosition) or the ray was blocked (Raycast)
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

/// A path as the corners a walker turns at, first the start, last the end point reached.
struct NavMeshPath {
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    /// Length along the corners, metres.
    float Length() const;
};

class NavMeshData {
public:
    /// Takes ownership of a filled Detour mesh.
    NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings, int polyCount, int tileCount);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Nearest mesh point within `maxDistance` of `point`; false (hit left empty) when none.
    bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) const;
    /// Path between the mesh points nearest `from` and `to`; Partial when `to` cannot be reached
    /// (the path ends as close as it gets), false and Invalid when either end is off the mesh.
    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const;
    /// Walks the mesh surface from `from` towards `to`; true when an edge blocks it first (hit
    /// says where), false when `to` is reached. Off the mesh: true, at `from`.
    bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) const;

    const NavMeshBuildSettings& settings() const { return settings_; }
    int polyCount() const { return polyCount_; }
    int tileCount() const { return tileCount_; }
    /// The Detour objects, for the crowd and for tools; the mesh keeps owning them.
    dtNavMesh* detourMesh() const { return mesh_; }
    dtNavMeshQuery* detourQuery() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }

private:
    /// Extents searched around a path end or ray start: about an agent's size.
    Vec3 EndExtents() const;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    NavMeshBuildSettings settings_;
    int polyCount_ = 0;
    int tileCount_ = 0;
};

}  // namespace eng
