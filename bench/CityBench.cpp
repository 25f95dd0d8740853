// What the city costs: building it (objects, meshes, colliders) and baking its navigation mesh,
// and one rendered frame of the whole city from street level and from above beside a frame of
// the same scene with the city hidden. Frames run twice: through the GL back end on the
// offscreen driver (Mesa's software rasteriser, so drawing is CPU time too) and planned only
// (culling, sorting and batching, which is what the renderer itself costs the CPU).
// Prints the ratios to the empty frame at the end.
#include "content/city/CityBuilder.h"
#include "content/skies/Skies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using eng::Vec3;

/// One engine with the city, a sun and a camera, made the first time a frame benchmark runs.
struct World {
    std::unique_ptr<eng::Display> display;
    std::unique_ptr<eng::Engine> engine;
    eng::Ref<eng::GameObject> city;
    eng::Ref<eng::Camera> camera;

    World() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        display = eng::Display::Open({1280, 720, false, "city bench", false});
        eng::InstallRenderer(*engine, display.get());
        content::Skies::ApplyDay();
        eng::GameObject::Create("Sun").AddComponent<eng::Light>().transform().SetEulerAngles({50, 35, 0});
        auto builder = content::CityBuilder::Create();
        builder->bakeNavMesh = false;
        city = builder->BuildNow();
        eng::GameObject& cam = eng::GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        camera = cam.AddComponent<eng::Camera>();
        camera->farClipPlane = 1600.0f;
        engine->Tick(1.0 / 60.0);
    }
    ~World() {
        engine.reset();  // the renderer goes before its context
        display.reset();
    }
};

std::unique_ptr<World> g_world;

World& TheWorld() {
    if (!g_world) g_world = std::make_unique<World>();
    return *g_world;
}

enum View { kEmpty, kStreet, kAbove };
std::map<std::string, double> g_perFrame;  // seconds per frame, by benchmark name

void Place(World& w, View view) {
    w.city->SetActive(view != kEmpty);
    auto& t = w.camera->transform();
    if (view == kAbove) {
        t.SetPosition({-350.0f, 420.0f, -350.0f});
        t.SetEulerAngles({50.0f, 45.0f, 0.0f});
    } else {
        t.SetPosition({8.0f, 2.2f, -160.0f});
        t.SetEulerAngles({2.0f, 8.0f, 0.0f});
    }
}

void BM_Frame(benchmark::State& state, View view, bool gpu) {
    World& w = TheWorld();
    if (gpu && !w.display) {
        state.SkipWithError("no offscreen GL context here");
        return;
    }
    eng::Renderer::Instance()->AttachDisplay(gpu ? w.display.get() : nullptr);
    Place(w, view);
    w.engine->Tick(1.0 / 60.0);  // let the renderer's lists settle after the change
    const auto start = std::chrono::steady_clock::now();
    int64_t frames = 0;
    for (auto _ : state) {
        w.engine->Tick(1.0 / 60.0);
        if (gpu) w.display->Present();
        ++frames;
    }
    g_perFrame[std::string("BM_Frame/") + (gpu ? "gpu_" : "plan_") + (view == kEmpty ? "empty" : view == kStreet ? "street" : "above")] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(std::max<int64_t>(frames, 1));
    const auto& s = eng::Renderer::Instance()->stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["renderers"] = s.renderersDrawn;
}

void BM_BuildCity(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        auto builder = content::CityBuilder::Create();
        builder->bakeNavMesh = false;
        state.ResumeTiming();
        builder->BuildNow();
        state.PauseTiming();
        builder.reset();
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_BuildCityWithNavMesh(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>(eng::EngineConfig{});
        auto builder = content::CityBuilder::Create();
        state.ResumeTiming();
        builder->BuildNow();
        state.PauseTiming();
        builder.reset();
        engine.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_BuildCity)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildCityWithNavMesh)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Frame, gpu_empty, kEmpty, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, gpu_street, kStreet, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, gpu_above, kAbove, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, plan_empty, kEmpty, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, plan_street, kStreet, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, plan_above, kAbove, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* kind : {"gpu", "plan"}) {
        const std::string prefix = std::string("BM_Frame/") + kind + "_";
        const auto empty = g_perFrame.find(prefix + "empty");
        if (empty == g_perFrame.end() || empty->second <= 0) continue;
        for (const char* view : {"street", "above"})
            if (auto it = g_perFrame.find(prefix + view); it != g_perFrame.end())
                std::printf("%s %s frame: %.2f x the empty frame\n", kind, view, it->second / empty->second);
    }
    g_world.reset();
    return 0;
}
