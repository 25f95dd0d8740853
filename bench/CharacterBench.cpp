// 30 AI melee fighters chasing a runner round a yard of crates: one whole engine frame (physics
// step, fighters' Update, crowd step) beside the physics step and the raw Detour crowd update
// alone, each on a fresh copy of the same world, in the same run. Prints what the fighters and the engine's frame
// add over the bare simulation as a ratio.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/character/AIMelee.h"
#include "packages/character/Health.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFighters = 30;
constexpr int kFrames = 500;
constexpr float kStep = 0.02f;  // one fixed step per frame, so both sides step physics once
constexpr float kRunnerRadius = 25.0f;
constexpr float kRunnerSpeed = 4.0f;  // a little faster than the fighters: they never stop chasing

eng::GameObject& Box(const eng::Vec3& center, const eng::Vec3& size) {
    eng::GameObject& go = eng::GameObject::Create("Crate");
    go.transform().SetPosition(center);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
    return go;
}

/// The yard, its mesh, the runner and the fighters, built once for both runs.
struct Yard {
    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* runner = nullptr;
    float angle = 0.0f;

    Yard() {
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        eng::NavMeshSources sources;
        sources.AddGroundPlane(eng::Vector3::zero, 50, 50);
        Box({0, -0.5f, 0}, {100, 1, 100});
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) {
                const eng::Vec3 c(i * 12.0f + 6.0f, 1.0f, j * 12.0f + 6.0f);
                Box(c, {3, 2, 3});
                sources.AddBox(c, {1.5f, 1, 1.5f}, eng::Quat(1, 0, 0, 0), eng::NavArea::NotWalkable);
            }
        eng::NavMeshBuilder::Bake(sources);

        runner = &eng::GameObject::Create("Runner");
        runner->transform().SetPosition({kRunnerRadius, 0, 0});
        runner->AddComponent<eng::Rigidbody>().SetKinematic(true);
        runner->AddComponent<eng::CapsuleCollider>().SetCenter({0, 1, 0});
        runner->AddComponent<character::Health>().invulnerable = true;

        for (int k = 0; k < kFighters; ++k) {
            const float a = 6.2831853f * float(k) / kFighters;
            eng::GameObject& go = eng::GameObject::Create("Fighter");
            go.transform().SetPosition({std::cos(a) * 40.0f, 0, std::sin(a) * 40.0f});
            go.AddComponent<eng::Rigidbody>();
            go.AddComponent<eng::CapsuleCollider>().SetCenter({0, 1, 0});
            go.AddComponent<character::AIMelee>().SetCurrentTarget(&runner->transform());
        }
        // Into the chase before anything is timed.
        for (int i = 0; i < 100; ++i) {
            MoveRunner();
            engine->Tick(kStep);
        }
    }

    /// Moves the runner one step round its circle (kinematic: physics follows the transform).
    void MoveRunner() {
        angle += kRunnerSpeed / kRunnerRadius * kStep;
        runner->transform().SetPosition({std::cos(angle) * kRunnerRadius, 0, std::sin(angle) * kRunnerRadius});
    }
};

void BM_FrameWithFighters(benchmark::State& state) {
    Yard yard;
    const uint64_t steps = eng::PhysicsWorld::Get().stepCount();
    for (auto _ : state) {
        yard.MoveRunner();
        yard.engine->Tick(kStep);
    }
    state.counters["crowd"] = eng::NavSystem::Get().crowdAgentCount();
    state.counters["steps/frame"] = double(eng::PhysicsWorld::Get().stepCount() - steps) / double(state.iterations());
}

void BM_PhysicsAndCrowdAlone(benchmark::State& state) {
    Yard yard;
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Get();
    dtCrowd* crowd = eng::NavSystem::Get().crowd();
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    const float extents[3] = {2, 4, 2};
    int frame = 0;
    for (auto _ : state) {
        yard.MoveRunner();
        // The fighters re-aim at the runner now and then, as their agents do when it has moved.
        if (frame++ % 10 == 0) {
            const eng::Vec3 at = yard.runner->transform().position();
            float goal[3];
            dtPolyRef ref = 0;
            query->findNearestPoly(&at.x, extents, crowd->getFilter(0), &ref, goal);
            for (int i = 0; i < crowd->getAgentCount(); ++i)
                if (crowd->getAgent(i)->active) crowd->requestMoveTarget(i, ref, goal);
        }
        physics.FixedStep(kStep);
        crowd->update(kStep, nullptr);
    }
    int active = 0;
    for (int i = 0; i < crowd->getAgentCount(); ++i) active += crowd->getAgent(i)->active ? 1 : 0;
    state.counters["crowd"] = active;
}

BENCHMARK(BM_FrameWithFighters)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsAndCrowdAlone)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatio(argc, argv, "BM_FrameWithFighters/iterations:500", "BM_PhysicsAndCrowdAlone/iterations:500", [](double ours, double base) {
        std::printf("frame with %d fighters / physics step + dtCrowd::update = %.2f (%.1f us vs %.1f us per frame)\n",
                    kFighters, ours / base, ours, base);
    });
}
