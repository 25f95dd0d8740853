// A navigation-mesh bake on a thread of its own, for a loading screen: start it, show progress()
// each frame, Take() the mesh once done(). The thread only bakes; it touches no scene object and
// logs nothing itself (Take writes the bake's lines from the caller's thread).
#pragma once

#include "engine/nav/NavMeshBuilder.h"

#include <memory>
#include <thread>

namespace eng {

class NavMeshBakeJob {
public:
    /// Starts baking a copy of `sources` at once.
    NavMeshBakeJob(NavMeshSources sources, const NavMeshBuildSettings& settings);
    /// Waits for the bake to end (a job dropped early still finishes its tiles first).
    ~NavMeshBakeJob();
    NavMeshBakeJob(const NavMeshBakeJob&) = delete;
    NavMeshBakeJob& operator=(const NavMeshBakeJob&) = delete;

    /// Share of the tiles baked, 0..1.
    float progress() const { return finished_ ? 1.0f : progress_.fraction(); }
    bool done() const { return finished_; }
    /// Waits if needed, logs the bake's lines, and hands over the mesh (nullptr if it failed).
    std::shared_ptr<NavMeshData> Take();

private:
    NavMeshSources sources_;
    NavMeshBuildSettings settings_;
    NavMeshBakeProgress progress_;
    NavMeshBakeLines lines_;
    std::shared_ptr<NavMeshData> mesh_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace eng
