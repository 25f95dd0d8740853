// What one frame of behaviour dispatch and routine resumption costs, beside the plainest loop of
// virtual calls over the same number of objects. The engine should stay within 3x of the loop.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <memory>
#include <vector>

namespace {

// Each benchmark builds its own engine and times one pass or one Tick per iteration. Three of them
// fill it with kObjects behaviours first, outside the timed loop, and the fourth ticks an engine
// with no objects added. main runs them through a reporter that holds a time by benchmark name,
// then sets the two engine figures against the plain loop's, so the names it looks up must match
// the registered functions.
constexpr int kObjects = 10000;

int sink = 0;

class Counter : public eng::Behaviour {
public:
    int n = 0;
    void Update() override { ++n; }
};

class Waiter : public eng::Behaviour {
public:
    int n = 0;
    // Never finishes: each resume adds one to n and suspends again at the co_await.
    eng::Routine Loop() {
        for (;;) {
            co_await eng::NextFrame{};
            ++n;
        }
    }
};

// The baseline: the same behaviours, called through a plain vector of base pointers.
void BM_PlainVirtualLoop(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    std::vector<eng::Behaviour*> objects;
    // The vector only borrows the components, so the engine must outlive the loop.
    for (int i = 0; i < kObjects; ++i) objects.push_back(&eng::GameObject::Create("B").AddComponent<Counter>());
    for (auto _ : state) {
        for (eng::Behaviour* o : objects) o->Update();
        // Makes the compiler treat the writes to n as observed, so it cannot merge increments
        // across iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_EngineUpdateDispatch(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    for (int i = 0; i < kObjects; ++i) eng::GameObject::Create("B").AddComponent<Counter>();
    engine.Tick(1.0 / 60);  // Start everyone
    for (auto _ : state) {
        engine.Tick(1.0 / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_EngineRoutineResume(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    for (int i = 0; i < kObjects; ++i) {
        auto& w = eng::GameObject::Create("R").AddComponent<Waiter>();
        w.StartCoroutine(w.Loop());
    }
    // This frame is left untimed, so first-frame work stays out of the measurement.
    engine.Tick(1.0 / 60);
    for (auto _ : state) {
        engine.Tick(1.0 / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_EmptyFrame(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    for (auto _ : state) engine.Tick(1.0 / 60);
    sink += 1;
}

BENCHMARK(BM_PlainVirtualLoop);
BENCHMARK(BM_EngineUpdateDispatch);
BENCHMARK(BM_EngineRoutineResume);
BENCHMARK(BM_EmptyFrame);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double plain = reporter.perFrame["BM_PlainVirtualLoop"];
    const double update = reporter.perFrame["BM_EngineUpdateDispatch"];
    const double routines = reporter.perFrame["BM_EngineRoutineResume"];
    // Keeps the ratios from dividing by zero.
    if (plain > 0) {
        // The times cover all kObjects, so 20000 plain and 50000 update print as 2.00 ns, 5.00 ns
        // and 2.50x.
        std::printf("per object: plain virtual call %.2f ns, engine Update %.2f ns (%.2fx), routine resume %.2f ns (%.2fx)\n",
                    plain / kObjects, update / kObjects, update / plain, routines / kObjects, routines / plain);
    }
    benchmark::Shutdown();
    return 0;
}
