// Where the cold start goes: from entering main to the menu's first drawn frame, cut into its
// pieces (the window and GL context, the renderer's programs, the splash's first frame, the
// splash's frames, the frame that builds the menu and the menu's first drawn frame), with the
// splash's frame beside a frame that draws nothing but a cleared screen (the floor of a frame on
// this GL driver). Each drawn frame is presented and finished before the next, as a window's swap
// would; a splash frame equal to the one before keeps the picture shown and is counted apart. Run with LP_NUM_THREADS=2 for a two-core phone's share of a software rasteriser.
// `bench_StartupBench [runs]` repeats the whole start, each in a process of its own, and prints medians.
#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "game/menu/MainMenuManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

struct Start {
    double engineAndScenes = 0;  // engine made, scenes registered
    double window = 0;           // window and GL context
    double renderer = 0;         // the renderer's GL programs and buffers
    double splashFirst = 0;      // the splash's first frame (its build, first draw, font atlas)
    double splashFrame = 0;      // the mean of the splash's other frames
    int splashFrames = 0;
    double menuBuild = 0;        // the frame in which the menu scene replaces the splash
    double menuBuildGpu = 0;     // of which waiting for the GL driver
    double menuFirst = 0;        // the menu's first drawn frame after that
    double menuFirstGpu = 0;
    double emptyFrame = 0;       // a cleared screen and nothing else
    int splashQuads = 0;         // 2D quads of the splash's last frame
    int splashCalls = 0;         // and its draw calls
    int splashDrawn = 0;         // splash frames drawn (the others kept the picture already shown)
    double splashDrawnFrame = 0; // the mean of those drawn
    double total = 0;            // entering the start to the menu's first drawn frame
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Frame(eng::Engine& engine, eng::Display& display) {
    engine.Tick(kStep);
    display.Present();
    display.Finish();
}

/// Seconds of the last timed frame spent waiting for the GL driver (after the engine's tick).
double g_lastGpuWait = 0;

double TimedFrame(eng::Engine& engine, eng::Display& display) {
    const auto start = Clock::now();
    engine.Tick(kStep);
    const auto ticked = Clock::now();
    display.Present();
    display.Finish();
    g_lastGpuWait = Seconds(ticked);
    return Seconds(start);
}

bool RunStart(const std::filesystem::path& data, Start& s) {
    const auto launch = Clock::now();
    auto phase = Clock::now();
    auto lap = [&] {
        const double t = Seconds(phase);
        phase = Clock::now();
        return t;
    };
    eng::Engine engine(eng::EngineConfig{false, 7, data});
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);  // a returning player stops at the menu
    app::RegisterScenes();
    s.engineAndScenes = lap();
    auto display = eng::Display::Open({1280, 720, false, "bench", false});
    if (!display) {
        std::fprintf(stderr, "StartupBench: no offscreen GL ES context; cannot draw\n");
        return false;
    }
    s.window = lap();
    eng::InstallRenderer(engine, display.get()).SetViewportSize(1280, 720);
    s.renderer = lap();

    eng::SceneManager::LoadScene(app::FirstScene());
    s.splashFirst = TimedFrame(engine, *display);
    const std::string splash = eng::SceneManager::GetActiveScene().name();
    std::vector<double> splashFrames;
    while (eng::SceneManager::GetActiveScene().name() == splash && splashFrames.size() < 3600) {
        const double t = TimedFrame(engine, *display);
        if (eng::SceneManager::GetActiveScene().name() == splash) {
            splashFrames.push_back(t);
            s.splashQuads = eng::Renderer::Instance()->stats().quads2D;
            s.splashCalls = eng::Renderer::Instance()->stats().drawCalls;
            if (eng::Renderer::Instance()->stats().reusedFrames == 0) {
                ++s.splashDrawn;
                s.splashDrawnFrame += t;
            }
        }
        else s.menuBuild = t, s.menuBuildGpu = g_lastGpuWait;
    }
    if (!game::MainMenuManager::instance) {
        std::fprintf(stderr, "StartupBench: the menu never opened\n");
        return false;
    }
    s.menuFirst = TimedFrame(engine, *display);
    s.menuFirstGpu = g_lastGpuWait;
    s.total = Seconds(launch);
    s.splashFrames = static_cast<int>(splashFrames.size());
    s.splashDrawnFrame /= std::max(s.splashDrawn, 1);
    for (double t : splashFrames) s.splashFrame += t / static_cast<double>(std::max<size_t>(splashFrames.size(), 1));

    // The floor: a scene of one camera that clears the screen.
    eng::SceneManager::RegisterScene("startup-bench-empty", 90, [](eng::SceneBuild& b) {
        b.Step([] {
            eng::GameObject& cam = eng::GameObject::Create("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<eng::Camera>().clearFlags = eng::CameraClearFlags::SolidColor;
        });
    });
    eng::SceneManager::LoadScene("startup-bench-empty");
    eng::Renderer::Instance()->reuseUnchangedFrames = false;  // the floor is a frame really drawn
    for (int i = 0; i < 10; ++i) Frame(engine, *display);
    std::vector<double> empty;
    for (int i = 0; i < 60; ++i) empty.push_back(TimedFrame(engine, *display));
    s.emptyFrame = Median(empty);
    return true;
}

constexpr const char* kLineFormat = "start %lf %lf %lf %lf %lf %d %lf %lf %lf %lf %lf %lf %d %d %d %lf";

/// One start in this process, printed as one line for the parent to read.
int RunOne(const std::filesystem::path& data) {
    eng::Log::Init();
    eng::Log::SetLevel(eng::LogLevel::Warning);
    app::RegisterSettingDefaults();
    eng::PlayerPrefs::Open(data);
    Start s;
    if (!RunStart(data, s)) return 1;
    eng::PlayerPrefs::Close();
    std::printf("start %f %f %f %f %f %d %f %f %f %f %f %f %d %d %d %f\n", s.engineAndScenes, s.window, s.renderer, s.splashFirst,
                s.splashFrame, s.splashFrames, s.menuBuild, s.menuFirst, s.emptyFrame, s.total, s.menuBuildGpu,
                s.menuFirstGpu, s.splashQuads, s.splashCalls, s.splashDrawn, s.splashDrawnFrame);
    return 0;
}

/// Runs this program again with --one: every start in a process of its own, as a player's is, so
/// nothing one start baked or read is kept for the next.
bool RunApart(Start& s) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " --one";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    char line[512];
    bool found = false;
    while (std::fgets(line, sizeof line, child))
        if (std::sscanf(line, kLineFormat, &s.engineAndScenes, &s.window, &s.renderer, &s.splashFirst, &s.splashFrame,
                        &s.splashFrames, &s.menuBuild, &s.menuFirst, &s.emptyFrame, &s.total, &s.menuBuildGpu,
                        &s.menuFirstGpu, &s.splashQuads, &s.splashCalls, &s.splashDrawn, &s.splashDrawnFrame) == 16)
            found = true;
    return pclose(child) == 0 && found;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A player's data folder: the first start bakes the navigation mesh, the later ones read it.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ironshift-startupbench";
    if (argc > 1 && std::string(argv[1]) == "--one") return RunOne(data);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    Start first;
    if (!RunApart(first)) return 1;
    std::vector<Start> starts;
    for (int i = 0; i < runs; ++i) {
        Start s;
        if (!RunApart(s)) return 1;
        starts.push_back(s);
    }
    std::filesystem::remove_all(data);
    auto med = [&](double Start::*field) {
        std::vector<double> v;
        for (const Start& s : starts) v.push_back(s.*field);
        return Median(v);
    };
    const double total = med(&Start::total), empty = med(&Start::emptyFrame), frame = med(&Start::splashFrame);
    std::printf("cold start, returning launch, median of %d (the first launch: %.3f s, %d splash frames)\n", runs,
                first.total, first.splashFrames);
    std::printf("  engine and scenes     %7.3f s\n", med(&Start::engineAndScenes));
    std::printf("  window and GL context %7.3f s\n", med(&Start::window));
    std::printf("  renderer programs     %7.3f s\n", med(&Start::renderer));
    std::printf("  splash first frame    %7.3f s\n", med(&Start::splashFirst));
    const double drawn = med(&Start::splashDrawnFrame);
    std::printf("  splash frames         %7.3f s   %d frames of %.2f ms on average\n", frame * starts.front().splashFrames,
                starts.front().splashFrames, frame * 1e3);
    std::printf("                                    %d of them drawn, %.2f ms each, %.2fx a cleared-screen frame\n"
                "                                    (%.2f ms), %d quads in %d draw calls; the rest kept the picture\n",
                starts.front().splashDrawn, drawn * 1e3, drawn / empty, empty * 1e3, starts.front().splashQuads,
                starts.front().splashCalls);
    std::printf("  menu build frame      %7.3f s   of which %.3f s waiting for the GL driver\n", med(&Start::menuBuild),
                med(&Start::menuBuildGpu));
    std::printf("  menu first frame      %7.3f s   of which %.3f s waiting for the GL driver\n", med(&Start::menuFirst),
                med(&Start::menuFirstGpu));
    std::printf("  total                 %7.3f s   goal < 0.6 s (the process's own start-up is not in it:\n"
                "                                    time the whole command with bench_LevelBench --cold-start)\n",
                total);
    return 0;
}
