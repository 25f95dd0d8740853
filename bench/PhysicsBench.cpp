// What a physics step costs through our components (sync in, Bullet step, write back, contact
// and trigger bookkeeping) beside the raw Bullet world stepping the same scene: a static city of
// 401 boxes and 300 (then 3,000) crates dropped onto it, timed over the 3 s in which they fall,
// bounce and settle. The main prints the ratios (goals: 1.15x at 300, 1.3x at 3,000).
//
// Then what one query costs beside the number of static colliders: ten projectiles each move and
// cast a ray every frame, as the level's bullets do, over grids of 1,000 to 8,000 static boxes.
// A query should cost the same however much scenery stands still.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kCityGrid = 20;       // 20 x 20 buildings and the ground: 401 static boxes
constexpr float kSpacing = 9.0f;
constexpr int kBodies = 300;        // the Google Benchmark cases; the main also runs 3,000
constexpr int kSteps = 150;         // 3 s at 0.02 s
constexpr float kDt = 0.02f;

struct Box {
    btVector3 at, half;
};

std::vector<Box> CityBoxes() {
    std::vector<Box> out;
    const float extent = kCityGrid * kSpacing;
    out.push_back({{0, -0.5f, 0}, {extent * 0.5f + 10, 0.5f, extent * 0.5f + 10}});
    for (int x = 0; x < kCityGrid; ++x)
        for (int z = 0; z < kCityGrid; ++z) {
            const float h = 4.0f + static_cast<float>((x * 7 + z * 13) % 5) * 3.0f;
            out.push_back({{x * kSpacing - extent * 0.5f, h * 0.5f, z * kSpacing - extent * 0.5f}, {3, h * 0.5f, 3}});
        }
    return out;
}

btVector3 BodyStart(int i) {
    // Spread over roofs and streets, a few layers high, so they land, slide off and pile up.
    const int col = i % 60, layer = i / 60;
    return {static_cast<float>(col % 10) * 4.5f - 20.0f, 22.0f + layer * 2.5f, static_cast<float>(col / 10) * 4.5f - 12.0f};
}

// --- Raw Bullet --------------------------------------------------------------------------------

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit RawWorld(int bodyCount = kBodies) {
        world.setGravity({0, -9.81f, 0});
        for (const Box& b : CityBoxes()) Add(0.0f, b.at, b.half);
        for (int i = 0; i < bodyCount; ++i) Add(1.0f, BodyStart(i), {0.5f, 0.5f, 0.5f});
    }
    ~RawWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    void Add(float mass, const btVector3& at, const btVector3& half) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shapes.back()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
    }
    void Step() { world.stepSimulation(kDt, 0, kDt); }
};

// --- Through the engine's components -----------------------------------------------------------

struct EngineWorld {
    std::unique_ptr<eng::Engine> engine;
    explicit EngineWorld(int bodyCount = kBodies) {
        eng::Log::SetLevel(eng::LogLevel::Warning);
        engine = std::make_unique<eng::Engine>();
        for (const Box& b : CityBoxes()) {
            eng::GameObject& go = eng::GameObject::Create("Building");
            go.transform().SetPosition({b.at.x(), b.at.y(), b.at.z()});
            go.AddComponent<eng::BoxCollider>().SetSize({b.half.x() * 2, b.half.y() * 2, b.half.z() * 2});
        }
        for (int i = 0; i < bodyCount; ++i) {
            const btVector3 p = BodyStart(i);
            eng::GameObject& go = eng::GameObject::Create("Crate");
            go.transform().SetPosition({p.x(), p.y(), p.z()});
            go.AddComponent<eng::BoxCollider>();
            go.AddComponent<eng::Rigidbody>();
        }
    }
    // One frame of exactly one fixed step.
    void Step() { engine->Tick(kDt); }
};

template <class World>
void RunSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<World>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) w->Step();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_RawBulletStep(benchmark::State& state) { RunSteps<RawWorld>(state); }
void BM_ComponentStep(benchmark::State& state) { RunSteps<EngineWorld>(state); }
BENCHMARK(BM_RawBulletStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentStep)->Unit(benchmark::kMillisecond);

template <class World>
double BestSecondsPerStep(int rounds, int bodies) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        World w(bodies);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) w.Step();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, s / kSteps);
    }
    return best;
}

// --- Queries beside static colliders -----------------------------------------------------------

constexpr int kProjectiles = 10;
constexpr int kQueryFrames = 300;

/// `statics` unit boxes on a 4 m grid, and ten kinematic projectiles flying over it.
struct QueryWorld {
    std::unique_ptr<eng::Engine> engine;
    std::vector<eng::GameObject*> shots;
    explicit QueryWorld(int statics) {
        eng::Log::SetLevel(eng::LogLevel::Warning);
        engine = std::make_unique<eng::Engine>();
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(statics))));
        for (int i = 0; i < statics; ++i) {
            eng::GameObject& go = eng::GameObject::Create("Post");
            go.transform().SetPosition({(i % side) * 4.0f, 0.5f, (i / side) * 4.0f});
            go.AddComponent<eng::BoxCollider>();
        }
        for (int i = 0; i < kProjectiles; ++i) {
            eng::GameObject& go = eng::GameObject::Create("Shot");
            go.transform().SetPosition({i * 7.0f, 0.5f, 2.0f});
            go.AddComponent<eng::SphereCollider>().SetRadius(0.1f);
            go.AddComponent<eng::Rigidbody>().SetKinematic(true);
            shots.push_back(&go);
        }
        engine->Tick(0.02);
    }
    /// One frame's queries: each projectile moves on and looks ahead.
    void Frame(int f) {
        for (int i = 0; i < kProjectiles; ++i) {
            eng::Transform& t = shots[static_cast<size_t>(i)]->transform();
            t.SetPosition({i * 7.0f, 0.5f, 2.0f + static_cast<float>(f % 50)});
            eng::RaycastHit hit;
            benchmark::DoNotOptimize(eng::Physics::Raycast(t.position() + eng::Vec3(0, 0, 0.2f), {0, 0, 1}, hit, 20.0f));
        }
    }
};

double BestSecondsPerQuery(int statics, int rounds) {
    QueryWorld w(statics);
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kQueryFrames; ++f) w.Frame(f);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, s / (kQueryFrames * kProjectiles));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [bodies, rounds] : {std::pair{kBodies, 5}, std::pair{3000, 2}}) {
        const double raw = BestSecondsPerStep<RawWorld>(rounds, bodies);
        const double ours = BestSecondsPerStep<EngineWorld>(rounds, bodies);
        std::printf("physics step, %d bodies on %d static boxes: raw Bullet %.3f ms, components %.3f ms, ratio %.2fx"
                    "   goal %.2fx\n",
                    bodies, kCityGrid * kCityGrid + 1, raw * 1e3, ours * 1e3, ours / raw, bodies > kBodies ? 1.3 : 1.15);
    }
    double first = 0;
    for (int statics : {1000, 2000, 4000, 8000}) {
        const double perQuery = BestSecondsPerQuery(statics, 3);
        if (first == 0) first = perQuery;
        std::printf("ray after a move, %d static colliders: %.2f us a query, %.2fx the cost at 1000\n", statics,
                    perQuery * 1e6, perQuery / first);
    }
    benchmark::Shutdown();
    return 0;
}
