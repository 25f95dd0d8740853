// The scene's navigation mesh: one active at a time, owned by the scene it was baked for and
// dropped when that scene unloads. Game code asks its questions here.
#pragma once

#include "engine/nav/NavMeshData.h"

#include <memory>

namespace eng {

class NavMesh {
public:
    /// Makes `mesh` the mesh of the scene being built (it becomes active when that scene does)
    /// or, outside a load, of the active scene at once. Agents already enabled join it.
    static void Publish(std::shared_ptr<NavMeshData> mesh);
    /// Drops the active mesh; agents stop where they are until another is published.
    static void Clear();
    /// The active mesh, or nullptr.
    static NavMeshData* active();

    /// Nearest point of the active mesh within `maxDistance`; false when there is none (or no mesh).
    static bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit);
    /// Path on the active mesh; false when either end is off it (or there is no mesh).
    static bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path);
    /// Straight walk on the active mesh; true when blocked. Without a mesh: true, at `from`.
    static bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit);
};

}  // namespace eng
