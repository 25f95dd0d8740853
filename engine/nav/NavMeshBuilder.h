// Bakes a tiled navigation mesh from NavMeshSources with Recast and makes it the scene's mesh.
// Tiles bake in parallel on worker threads that live only for the bake; nothing of the game runs
// on them. A bake blocks its caller: run it from a loading step, or as a NavMeshBakeJob behind a
// loading screen, and keep baked meshes in a NavMeshCache so a level load never bakes.
#pragma once

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSources.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// How far a bake has got; read it from any thread while the bake runs.
struct NavMeshBakeProgress {
    std::atomic<int> tilesDone{0};
    std::atomic<int> tilesTotal{0};  ///< 0 until the bake has planned its tiles
    /// 0..1; 0 before the tiles are planned.
    float fraction() const {
        const int total = tilesTotal.load();
        return total > 0 ? static_cast<float>(tilesDone.load()) / static_cast<float>(total) : 0.0f;
    }
};

/// The lines a bake wants logged, kept until the thread that owns the log writes them.
class NavMeshBakeLines {
public:
    void Add(bool error, std::string text);
    /// Logs and forgets the lines so far (errors as errors, the rest as info).
    void Flush();

private:
    std::mutex mutex_;
    std::vector<std::pair<bool, std::string>> lines_;
};

class NavMeshBuilder {
public:
    /// Bakes `sources` for `settings`. Logs "navmesh baked in N ms: P polys". Returns nullptr,
    /// with an error line saying why, when the settings are unusable or nothing is walkable.
    /// `progress`, when given, counts the tiles as they finish.
    static std::shared_ptr<NavMeshData> Build(const NavMeshSources& sources,
                                              const NavMeshBuildSettings& settings = {},
                                              NavMeshBakeProgress* progress = nullptr);
    /// Build without logging: the lines go to `lines`, for a bake on a thread other than the main one.
    static std::shared_ptr<NavMeshData> BuildQuietly(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                                                     NavMeshBakeProgress* progress, NavMeshBakeLines& lines);
    /// Build, then publish the result as the mesh of the scene being built (or the active
    /// scene) through NavMesh::Publish. Returns the mesh, or nullptr as Build does.
    static std::shared_ptr<NavMeshData> Bake(const NavMeshSources& sources,
                                             const NavMeshBuildSettings& settings = {});
};

}  // namespace eng
