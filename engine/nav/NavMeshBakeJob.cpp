/*
 * Runs one bake on its own thread: the worker stores the mesh before it sets finished_, and both
 * Take() and the destructor join before the members it uses go away.
 */
#include "engine/nav/NavMeshBakeJob.h"

namespace eng {

NavMeshBakeJob::NavMeshBakeJob(NavMeshSources sources, const NavMeshBuildSettings& settings)
    : sources_(std::move(sources)), settings_(settings) {
    thread_ = std::thread([this] {
        mesh_ = NavMeshBuilder::BuildQuietly(sources_, settings_, &progress_, lines_);
        finished_ = true;
    });
}

NavMeshBakeJob::~NavMeshBakeJob() {
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<NavMeshData> NavMeshBakeJob::Take() {
    if (thread_.joinable()) thread_.join();
    lines_.Flush();
    return std::move(mesh_);
}

}  // namespace eng
