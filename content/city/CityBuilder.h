// Builds the city of the level scene from its plan: ground, roads, blocks with buildings and
// props, stunt ramps, road nodes and the navigation mesh. Split into steps so a background load
// moves its loading bar; BuildNow runs them all at once (tests, benches, tools).
//
//   auto city = content::CityBuilder::Create();        // default tuning and seed
//   city->AddSteps(build);                              // inside a scene builder
//   ... or city->BuildNow();
#pragma once

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshData.h"

#include <functional>
#include <memory>
#include <vector>

namespace content {

class CityArt;

class CityBuilder : public std::enable_shared_from_this<CityBuilder> {
public:
    /// A builder for the city of `tuning` (planned at once; objects come with the steps).
    static std::shared_ptr<CityBuilder> Create(const CityTuning& tuning = {});
    ~CityBuilder();

    /// Adds the build steps to a scene build; the builder stays alive until they have run.
    void AddSteps(eng::SceneBuild& build);
    /// Runs every step now; returns the city's root ("City").
    eng::GameObject& BuildNow();
    /// Whether the navigation mesh is baked as the last step (default true).
    bool bakeNavMesh = true;
    /// The bake settings of the city's navigation mesh.
    static eng::NavMeshBuildSettings NavSettings();

    const std::shared_ptr<const CityLayout>& layout() const { return layout_; }
    /// The root object once the first step has run; nullptr before.
    eng::GameObject* root() const { return root_.get(); }

private:
    explicit CityBuilder(const CityTuning& tuning);
    std::vector<std::function<void()>> Steps();
    void BuildRoot();
    void BuildRoads(int chunkRow);
    void BuildBlocks(int firstRow, int rows);
    void BuildRoadNodes();
    void BakeNavMesh();

    std::shared_ptr<const CityLayout> layout_;
    std::unique_ptr<CityArt> art_;
    eng::Ref<eng::GameObject> root_;
    eng::Ref<eng::GameObject> roads_;
    eng::Ref<eng::GameObject> blocks_;
};

/// Squares of the city merged into one road mesh each, per side.
inline constexpr int kRoadChunksPerSide = 4;

}  // namespace content
