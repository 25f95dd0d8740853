// The city's navigation mesh by way of the cache: the bake's sources come from the city's plan,
// the baked mesh lives in the data folder, and the splash can prepare it before any level loads
// (CityNavMeshWarmup), so loading a level reads the mesh instead of baking it.
#pragma once

#include "content/city/CityLayout.h"
#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBakeJob.h"
#include "engine/nav/NavMeshSources.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace content {

/// The ground, kerbs and buildings of `city` as the bake sees them.
eng::NavMeshSources CityNavSources(const CityLayout& city);
/// Where the city's mesh is kept: "navmesh-city.bin" in the engine's data folder; empty without one.
std::filesystem::path CityNavMeshFile();

/// Makes the default city's mesh ready while a loading screen shows: kept from earlier in this
/// process, read from the data folder, or baked on worker threads with progress to show.
class CityNavMeshWarmup final : public eng::Behaviour {
public:
    void OnEnable() override;
    void Update() override;
    /// 0..1: share of the bake done (1 once ready).
    float progress() const;
    bool done() const { return done_; }
    /// Waits for the bake, if one runs, and keeps its mesh.
    void FinishNow();

private:
    void Finish();

    std::unique_ptr<eng::NavMeshBakeJob> job_;
    uint64_t key_ = 0;
    bool done_ = false;
};

}  // namespace content
