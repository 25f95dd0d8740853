// Bakes a tiled navigation mesh from NavMeshSources with Recast and makes it the scene's mesh.
// A bake is synchronous: call it from a scene builder's step so a loading bar covers it.
#pragma once

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSources.h"

#include <memory>

namespace eng {

class NavMeshBuilder {
public:
    /// Bakes `sources` for `settings`. Logs "navmesh baked in N ms: P polys". Returns nullptr,
    /// with an error line saying why, when the settings are unusable or nothing is walkable.
    static std::shared_ptr<NavMeshData> Build(const NavMeshSources& sources,
                                              const NavMeshBuildSettings& settings = {});
    /// Build, then publish the result as the mesh of the scene being built (or the active
    /// scene) through NavMesh::Publish. Returns the mesh, or nullptr as Build does.
    static std::shared_ptr<NavMeshData> Bake(const NavMeshSources& sources,
                                             const NavMeshBuildSettings& settings = {});
};

}  // namespace eng
