/*
 * Turns the city plan into bake input and gets a finished mesh into the cache by the cheapest
 * route. OnEnable tries memory, then the file, and starts a bake job only when both miss; Update
 * or FinishNow then collects that job. One key, made from the sources and the settings, ties
 * memory, file and bake together.
 */
#include "content/city/CityNavMesh.h"

#include "content/city/CityBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshCache.h"

namespace content {

using eng::Vec2;

eng::NavMeshSources CityNavSources(const CityLayout& city) {
    const CityTuning& t = city.tuning;
    eng::NavMeshSources sources;
    const float half = t.extent() * 0.5f;
    sources.AddGroundPlane({0, 0, 0}, half, half);
    for (const CityBlock& b : city.blocks) {
        const Vec2 c = b.kerb.center(), s = b.kerb.size() * 0.5f;
        sources.AddBox({c.x, t.sidewalkHeight * 0.5f, c.y}, {s.x, t.sidewalkHeight * 0.5f, s.y});
    }
    // Buildings stand on the sidewalk top: with 0.2 m kerbs a 12 m building spans 0.2 to 12.2.
    for (const BuildingPlan& p : city.buildings)
        sources.AddBox({p.center.x, t.sidewalkHeight + p.size.y * 0.5f, p.center.y}, p.size * 0.5f, eng::Quat(1, 0, 0, 0),
                       eng::NavArea::NotWalkable);
    return sources;
}

std::filesystem::path CityNavMeshFile() {
    const eng::Engine* engine = eng::Engine::TryGet();
    if (!engine || engine->config().dataDir.empty()) return {};
    return engine->config().dataDir / "navmesh-city.bin";
}

void CityNavMeshWarmup::OnEnable() {
    // Enabling again must not plan the city anew or replace a running bake.
    if (done_ || job_) return;
    const CityLayout city = CityLayout::Plan(CityTuning{});
    eng::NavMeshSources sources = CityNavSources(city);
    const eng::NavMeshBuildSettings settings = CityBuilder::NavSettings();
    // Taken before the sources are moved into the job; Finish files the result under this same
    // key.
    key_ = eng::NavMeshCache::Key(sources, settings);
    if (eng::NavMeshCache::Remembered(key_)) {
        done_ = true;
        return;
    }
    const std::filesystem::path file = CityNavMeshFile();
    if (!file.empty())
        if (auto mesh = eng::NavMeshCache::Load(file, key_, settings)) {
            eng::Log::Info("navmesh: the city's mesh read from {} ({} polys)", file.string(), mesh->polyCount());
            eng::NavMeshCache::Remember(key_, std::move(mesh));
            done_ = true;
            return;
        }
    eng::Log::Info("navmesh: baking the city's mesh behind the loading screen");
    job_ = std::make_unique<eng::NavMeshBakeJob>(std::move(sources), settings);
}

void CityNavMeshWarmup::Update() {
    if (job_ && job_->done()) Finish();
}

void CityNavMeshWarmup::Finish() {
    std::shared_ptr<eng::NavMeshData> mesh = job_->Take();
    job_.reset();
    // Set even when the bake gave no mesh, so a loading screen polling done() does not wait
    // forever.
    done_ = true;
    if (!mesh) return;  // the level bakes it then, and says why
    // Saving reads the mesh, so it has to come before Remember takes it over.
    if (const std::filesystem::path file = CityNavMeshFile(); !file.empty()) eng::NavMeshCache::Save(file, key_, *mesh);
    eng::NavMeshCache::Remember(key_, std::move(mesh));
}

void CityNavMeshWarmup::FinishNow() {
    if (job_) Finish();
}

float CityNavMeshWarmup::progress() const {
    if (done_) return 1.0f;
    return job_ ? job_->progress() : 0.0f;
}

}  // namespace content
