// A highway run headless (simulation only): the real race scene with the player's car at full
// gas weaving down its lane and 40 traffic cars on the road round it, beside the same run with
// the road empty, in the same process. Prints what the traffic adds to a frame as a ratio.
#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/highway/Traffic.h"
#include "packages/highway/TrafficCar.h"
#include "packages/vehicle/CarController.h"
#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kFrames = 900;  // fifteen seconds of a run
constexpr int kTrafficCars = 40;

struct Run {
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
    highway::HighwayRacer* racer = nullptr;

    explicit Run(int cars) {
        eng::Log::SetLevel(eng::LogLevel::Warning);
        app::RegisterSettingDefaults();
        app::RegisterScenes();
        eng::SceneManager::LoadScene("HighwayRush");
        engine->Tick(kStep);
        racer = highway::HighwayRacer::instance;
        if (!racer) return;
        highway::Traffic& traffic = *racer->traffic;
        traffic.poolSize = cars;
        traffic.startCars = cars;
        traffic.metresPerExtraCar = 0.0f;
        traffic.spawnSpread = 420.0f;  // room on the road for all of them at once
        traffic.takeBackAhead = 700.0f;
        if (cars == 0)
            for (const auto& car : traffic.pool()) car->gameObject().SetActive(false);
        racer->damagePerKmh = racer->grindPerSecond = 0.0f;  // every frame measured is a frame of the run, never of its end
        racer->car->SetInput(1, 0, 0);
        for (int i = 0; i < 240; ++i) Frame();  // the count-down and up to speed
    }
    void Frame() {
        // Change between two lanes every few seconds, as a player overtaking does: steer toward
        // the lane, less as the nose already points there.
        const float t = static_cast<float>(eng::Time::time);
        const float lane = std::fmod(t, 8.0f) < 4.0f ? 1.8f : -1.8f;
        const eng::Transform& car = racer->transform();
        const float heading = std::atan2(car.forward().x, car.forward().z);
        const float steer = std::clamp(0.25f * (lane - car.position().x) - 2.5f * heading, -1.0f, 1.0f);
        racer->car->SetInput(1, 0, steer);
        engine->Tick(kStep);
    }
};

void Measure(benchmark::State& state, int cars) {
    Run run(cars);
    if (!run.racer) {
        state.SkipWithError("the race scene did not load");
        return;
    }
    for (auto _ : state) run.Frame();
    state.counters["traffic"] = run.racer->traffic->activeCount();
    state.counters["km/h"] = run.racer->kmh();
    state.counters["metres"] = run.racer->metres();
}

void BM_HighwayWith40Cars(benchmark::State& state) { Measure(state, kTrafficCars); }
void BM_HighwayEmpty(benchmark::State& state) { Measure(state, 0); }
BENCHMARK(BM_HighwayWith40Cars)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighwayEmpty)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatio(argc, argv, "BM_HighwayWith40Cars/iterations:900", "BM_HighwayEmpty/iterations:900",
                               [](double ours, double base) {
                                   std::printf("highway frame with %d traffic cars / empty highway = %.2f (%.1f us vs %.1f us per frame; "
                                               "a 60 Hz frame is 16667 us)\n",
                                               kTrafficCars, ours / base, ours, base);
                               });
}
