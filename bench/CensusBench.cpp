// What the scene census adds to building objects: a scene of objects with three components each
// is built, then the same census notes are taken alone. The census should be a small share of
// the cost of attaching (a set insert per attach).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneCensus.h"

#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kObjects = 2000;

struct Lamp : eng::Behaviour {};
struct Sign : eng::Behaviour {};
struct Post : eng::Component {};

// Objects built and destroyed: what a scene's builder and a level's templates do.
void BM_BuildObjects(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    for (auto _ : state) {
        for (int i = 0; i < kObjects; ++i) {
            eng::GameObject& go = eng::GameObject::Create("Lamp");
            go.AddComponent<Lamp>();
            go.AddComponent<Sign>();
            go.AddComponent<Post>();
        }
        for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects()) eng::Destroy(*root);
        engine.Tick(1.0 / 60);
    }
}

// The census's share of that: the same notes, alone.
void BM_CensusNotesAlone(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    eng::SceneCensus census;
    const eng::Scene& scene = eng::SceneManager::GetActiveScene();
    for (auto _ : state) {
        for (int i = 0; i < kObjects; ++i) {
            census.Record(scene, typeid(Lamp));
            census.Record(scene, typeid(Sign));
            census.Record(scene, typeid(Post));
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_BuildObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CensusNotesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatio(argc, argv, "BM_CensusNotesAlone", "BM_BuildObjects", [](double census, double build) {
        // Both cases report microseconds an iteration.
        std::printf("census notes: %.0f ns an attach, %.1f%% of building the objects\n", census * 1000.0 / (3.0 * kObjects),
                    100.0 * census / build);
    });
}
