// 100 agents walking a city of blocks: our NavSystem (agents as behaviours, transforms written
// every frame) beside the raw Detour crowd update of the same crowd set-up, in the same run.
// Prints how much the engine's side adds per frame as a ratio.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSystem.h"

#include <DetourCrowd.h>
#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kAgents = 100;
constexpr int kFrames = 600;  // ten seconds at 60 frames a second, the same for both runs
constexpr float kStep = 1.0f / 60.0f;

/// A 10 x 10 grid of 12 m blocks with 8 m streets, and where each agent starts and goes.
struct City {
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<eng::NavMeshData> mesh;
    std::vector<eng::Vec3> starts, goals;
    std::vector<eng::NavMeshAgent*> agents;

    City() {
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        eng::NavMeshSources sources;
        sources.AddGroundPlane(eng::Vector3::zero, 100.0f, 100.0f);
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                sources.AddBox(eng::Vec3(-90 + i * 20.0f, 10.0f, -90 + j * 20.0f), eng::Vec3(6, 10, 6),
                               eng::Quat(1, 0, 0, 0), eng::NavArea::NotWalkable);
        mesh = eng::NavMeshBuilder::Bake(sources);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> street(0, 9);
        std::uniform_real_distribution<float> along(-95.0f, 95.0f);
        auto onStreet = [&] {
            // Streets run between blocks at x (or z) = -80 + 20k.
            const float line = -80.0f + 20.0f * street(rng);
            return rng() % 2 ? eng::Vec3(line, 0, along(rng)) : eng::Vec3(along(rng), 0, line);
        };
        for (int i = 0; i < kAgents; ++i) {
            starts.push_back(onStreet());
            goals.push_back(onStreet());
        }
    }
};

City& TheCity() {
    static City city;
    return city;
}

void BM_NavSystemStep(benchmark::State& state) {
    City& city = TheCity();
    for (int i = 0; i < kAgents; ++i) {
        eng::GameObject& go = eng::GameObject::Create("Pedestrian");
        go.transform().SetPosition(city.starts[i]);
        auto& agent = go.AddComponent<eng::NavMeshAgent>();
        agent.SetDestination(city.goals[i]);
        city.agents.push_back(&agent);
    }
    eng::NavSystem& nav = eng::NavSystem::Get();
    for (auto _ : state) nav.Step(kStep);
    state.counters["agents"] = nav.crowdAgentCount();
}

void BM_RawCrowdUpdate(benchmark::State& state) {
    City& city = TheCity();
    dtCrowd* ours = eng::NavSystem::Get().crowd();
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(128, 2.0f, city.mesh->detourMesh());
    for (int i = 0; i < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++i)
        crowd->setObstacleAvoidanceParams(i, ours->getObstacleAvoidanceParams(i));
    const float ext[3] = {2, 4, 2};
    for (int i = 0; i < kAgents; ++i) {
        dtCrowdAgentParams params = ours->getAgent(i)->params;
        params.userData = nullptr;
        float start[3], goal[3];
        dtPolyRef startRef = 0, goalRef = 0;
        city.mesh->detourQuery()->findNearestPoly(&city.starts[i].x, ext, &city.mesh->filter(), &startRef, start);
        city.mesh->detourQuery()->findNearestPoly(&city.goals[i].x, ext, &city.mesh->filter(), &goalRef, goal);
        const int idx = crowd->addAgent(start, &params);
        crowd->requestMoveTarget(idx, goalRef, goal);
    }
    for (auto _ : state) crowd->update(kStep, nullptr);
    int active = 0;
    for (int i = 0; i < crowd->getAgentCount(); ++i) active += crowd->getAgent(i)->active ? 1 : 0;
    state.counters["agents"] = active;
    dtFreeCrowd(crowd);
}

BENCHMARK(BM_NavSystemStep)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawCrowdUpdate)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatio(argc, argv, "BM_NavSystemStep/iterations:600", "BM_RawCrowdUpdate/iterations:600", [](double ours, double base) {
        std::printf("NavSystem step / raw dtCrowd::update = %.2f (%d agents, %.1f us vs %.1f us per frame)\n",
                    ours / base, kAgents, ours, base);
    });
}
