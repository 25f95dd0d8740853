// What the city costs: building it (objects, meshes, colliders) and baking its navigation mesh,
// and one rendered frame at 1280x720 of the whole city from street level, from the aeroplane of
// the level's opening and from the sky dive under it, beside a frame of the same scene with the
// city hidden. Each camera sees as far as the game's own does (900 m on the street and in the
// dive, 2,400 m from the plane) under the day sky's horizon fog. Frames run twice: through the GL
// back end on the offscreen driver (Mesa's software rasteriser, so drawing is CPU time too) and
// planned only (culling, sorting and batching, which is what the renderer itself costs the CPU).
// Prints each view's frame as a ratio to the street frame (goal: the plane and the dive at most
// 1.3x) and to the empty frame. `--screenshots DIR` also writes a picture of each view.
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

enum View { kEmpty, kStreet, kPlane, kDive };
constexpr const char* kViewNames[] = {"empty", "street", "plane", "dive"};
std::map<std::string, double> g_perFrame;  // seconds per frame, by benchmark name

void Place(World& w, View view) {
    w.city->SetActive(view != kEmpty);
    auto& t = w.camera->transform();
    switch (view) {
        case kPlane:  // the chase camera 46 m behind and 13 m over the plane, 420 m up, on its way in
            t.SetPosition({0.0f, 433.0f, -560.0f});
            t.SetEulerAngles({14.0f, 0.0f, 0.0f});
            w.camera->farClipPlane = 2400.0f;
            w.camera->fieldOfView = 63.0f;
            break;
        case kDive:  // behind the falling robot, looking down at the plaza it lands on
            t.SetPosition({0.0f, 260.0f, -120.0f});
            t.SetEulerAngles({62.0f, 0.0f, 0.0f});
            w.camera->farClipPlane = 900.0f;
            w.camera->fieldOfView = 60.0f;
            break;
        default:  // a player on the street, looking along it
            t.SetPosition({8.0f, 2.2f, -160.0f});
            t.SetEulerAngles({2.0f, 8.0f, 0.0f});
            w.camera->farClipPlane = 900.0f;
            w.camera->fieldOfView = 60.0f;
            break;
    }
}

std::string g_screenshots;  // folder for a picture of each view; empty: none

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
        if (gpu) {
            w.display->Present();
            w.display->Finish();
        }
        ++frames;
    }
    g_perFrame[std::string("BM_Frame/") + (gpu ? "gpu_" : "plan_") + kViewNames[view]] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(std::max<int64_t>(frames, 1));
    if (gpu && !g_screenshots.empty())
        w.display->SaveScreenshot(g_screenshots + "/city-" + kViewNames[view] + ".png");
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
BENCHMARK_CAPTURE(BM_Frame, gpu_plane, kPlane, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, gpu_dive, kDive, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, plan_empty, kEmpty, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, plan_street, kStreet, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, plan_plane, kPlane, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Frame, plan_dive, kDive, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--screenshots") {
            g_screenshots = argv[i + 1];
            for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
            argc -= 2;
            break;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* kind : {"gpu", "plan"}) {
        const std::string prefix = std::string("BM_Frame/") + kind + "_";
        const auto empty = g_perFrame.find(prefix + "empty");
        const auto street = g_perFrame.find(prefix + "street");
        for (const char* view : {"street", "plane", "dive"}) {
            const auto it = g_perFrame.find(prefix + view);
            if (it == g_perFrame.end()) continue;
            std::printf("%s %-6s frame: %7.3f ms", kind, view, it->second * 1e3);
            if (street != g_perFrame.end() && it != street)
                std::printf(", %.2fx the street frame (goal <= 1.3x)", it->second / street->second);
            if (empty != g_perFrame.end() && empty->second > 0)
                std::printf(", %.2fx the empty frame", it->second / empty->second);
            std::printf("\n");
        }
    }
    g_world.reset();
    return 0;
}
