// Frame cost of the renderer: a city of 3,000 static renderers and 100 moving ones, headless and
// drawn offscreen, each beside an empty frame measured in the same run. Compare ratios only.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyMaterials.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// Drives its object round a circle of radius 4, one unit above centre. The position is worked out
// afresh from phase on each Update instead of being added to, so rounding in the position never
// builds up. Phase grows by one radian per second, which makes a full turn about 6.3 seconds.
class Circler : public eng::Cloneable<Circler, eng::Behaviour> {
public:
    eng::Vec3 centre{0};
    float phase = 0;
    void Update() override {
        phase += eng::Time::deltaTime;
        transform().SetPosition(centre + eng::Vec3(std::cos(phase) * 4.0f, 1.0f, std::sin(phase) * 4.0f));
    }
};

// Ten meshes and three materials are shared by all the buildings, and one mesh and one material by
// all the cars, so a higher object count adds renderers but no new assets.
void BuildCity(int statics, int movers) {
    std::vector<eng::MeshPtr> meshes;
    // The centre height is half the box height, so each block stands on y = 0: the last one (i =
    // 9) is 31 tall and centred at 15.5.
    for (int i = 0; i < 10; ++i)
        meshes.push_back(eng::MeshBuilder().Box({4, 4.0f + static_cast<float>(i) * 3.0f, 4}, eng::Color::White(),
                                                eng::Pose({0, 2.0f + static_cast<float>(i) * 1.5f, 0})).Build("Block"));
    std::vector<eng::MaterialPtr> materials{eng::Material::Create({0.7f, 0.7f, 0.7f}), eng::Material::Create({0.6f, 0.5f, 0.4f}),
                                            eng::Material::Create({0.4f, 0.5f, 0.6f})};
    for (int i = 0; i < statics; ++i) {
        eng::GameObject& go = eng::GameObject::Create("Building");
        // Sixty to a row, 8 apart, so the 4-wide blocks leave gaps of 4. With 3,000 statics that
        // gives 50 rows, x from -240 to 232 and z from 0 to 392.
        go.transform().SetPosition({static_cast<float>(i % 60) * 8.0f - 240.0f, 0, static_cast<float>(i / 60) * 8.0f});
        auto& r = go.AddComponent<eng::MeshRenderer>();
        r.mesh = meshes[static_cast<size_t>(i) % meshes.size()];
        // The mesh changes with each building but the material only after seven, so the two cycles
        // drift against each other and all 30 pairings turn up within 210 buildings.
        r.SetSharedMaterial(materials[static_cast<size_t>(i / 7) % materials.size()]);
        r.isStatic = true;
    }
    eng::MeshPtr car = eng::MeshBuilder().RoundedBox({2, 1.2f, 4}, 0.3f).Build("Car");
    for (int i = 0; i < movers; ++i) {
        eng::GameObject& go = eng::GameObject::Create("Car");
        auto& r = go.AddComponent<eng::MeshRenderer>();
        r.mesh = car;
        r.SetSharedMaterial(materials[0]);
        auto& c = go.AddComponent<Circler>();
        // The car's own transform is not set here; Circler places it on its first Update.
        c.centre = {static_cast<float>(i % 20) * 20.0f - 200.0f, 0, static_cast<float>(i / 20) * 30.0f + 20.0f};
        // Starting one radian apart keeps the cars from circling in step.
        c.phase = static_cast<float>(i);
    }
    eng::GameObject& cam = eng::GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 60, -80});
    cam.transform().LookAt(eng::Vec3(0, 0, 120));
    cam.AddComponent<eng::Camera>().farClipPlane = 1000;
    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({45, 60, 0});
    sun.AddComponent<eng::Light>();
    eng::RenderSettings::skybox = eng::SkyMaterials::DayGradient({0.2f, 0.4f, 0.8f}, {0.7f, 0.8f, 0.9f}, {0.3f, 0.3f, 0.3f});
    eng::RenderSettings::fog = true;
}

void RunFrames(benchmark::State& state, bool offscreen, bool city) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Declared outside the inner block so that it outlives the engine, whose renderer is given the
    // raw pointer. It stays null in a headless run.
    std::unique_ptr<eng::Display> display;
    if (offscreen) {
        display = eng::Display::Open({1280, 720, false, "bench", false});
        if (!display) {
            // The run is reported with this message instead of a time, and returning here keeps
            // the timing loop from starting.
            state.SkipWithError("no offscreen GL context");
            return;
        }
    }
    {
        eng::Engine engine(eng::EngineConfig{!offscreen, 1, {}});
        eng::Renderer& renderer = eng::InstallRenderer(engine, display.get());
        if (city) BuildCity(3000, 100);
        for (int i = 0; i < 3; ++i) engine.Tick(1.0 / 60.0);  // uploads and first-frame costs out of the way
        for (auto _ : state) {
            // The step is fixed whatever the real frame took, so each iteration advances the cars
            // by the same 1/60 radian.
            engine.Tick(1.0 / 60.0);
            if (display) display->Present();
        }
        // The counters hold what the stats contain once the loop has ended; nothing here divides
        // them by the iteration count.
        state.counters["drawCalls"] = renderer.stats().drawCalls;
        state.counters["triangles"] = renderer.stats().triangles;
        state.counters["renderersDrawn"] = renderer.stats().renderersDrawn;
    }
}

void BM_EmptyFrameHeadless(benchmark::State& s) { RunFrames(s, false, false); }
void BM_CityFrameHeadless(benchmark::State& s) { RunFrames(s, false, true); }
void BM_EmptyFrameOffscreen(benchmark::State& s) { RunFrames(s, true, false); }
void BM_CityFrameOffscreen(benchmark::State& s) { RunFrames(s, true, true); }

// The headless pair prints microseconds and the offscreen pair milliseconds, so convert before
// comparing across the pairs.
BENCHMARK(BM_EmptyFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CityFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
