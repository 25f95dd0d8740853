// The whole level scene in play — the city, the player's robot and ten enemy robots fighting it —
// timed per frame headless (simulation only) and drawn offscreen at 1280x720, with the memory
// high-water mark of each, and the cold start from entering main to the menu's first drawn frame.
// Prints each figure beside its goal, and the drawn frame as a multiple of the simulated one.
#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiTesting.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The window the drawn run shows its frames in; null for the headless run. Frames are presented
// as the game presents them, so the driver finishes each one instead of queueing them all.
eng::Display* g_display = nullptr;

void Frame(eng::Engine& engine) {
    engine.Tick(kStep);
    if (g_display) g_display->Present();
}

bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
        if (done()) return true;
        Frame(engine);
    }
    return done();
}

/// Resident-set high-water mark of this process in MB (Linux), or -1.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

/// Loads the level, waits through its opening, starts play and gathers ten enemy robots round
/// the player, who cannot die (the frames measured must all be frames of a fight).
bool StartFight(eng::Engine& engine) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    eng::SceneManager::LoadScene("GamePlayBackUp");
    if (!RunUntil(engine, [] { return game::MainManager::instance != nullptr; }, 30)) return false;
    game::MainManager& mm = *game::MainManager::instance;
    if (!RunUntil(engine, [&] { return mm.objectivePanel && mm.objectivePanel->activeInHierarchy(); }, 90)) return false;
    mm.DisableObjectivePanel();
    mm.pointsToScore.assign(12, 1 << 30);
    mm.MaxHealthVal = 1 << 28;
    if (!mm.Robot) return false;
    if (auto* d = mm.Robot->GetComponent<game::DamageManager>()) d->_health();
    const eng::Vec3 at = mm.Robot->transform().position();
    int placed = 0;
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        if (!d->isEnemy || placed >= 10) continue;
        const float angle = 6.2831853f * static_cast<float>(placed) / 10.0f;
        d->transform().SetPosition(at + eng::Vec3{std::cos(angle) * 12.0f, 0.5f, std::sin(angle) * 12.0f});
        ++placed;
    }
    Frame(engine);
    return placed == 10;
}

struct FrameTimes {
    double mean = 0, worst = 0;
};

FrameTimes Measure(eng::Engine& engine, int frames) {
    for (int i = 0; i < 60; ++i) Frame(engine);  // the fight gets going
    FrameTimes t;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        Frame(engine);
        const double s = Seconds(start);
        t.mean += s / frames;
        t.worst = std::max(t.worst, s);
    }
    return t;
}

/// The fight with no window and no renderer: the simulation alone, in a process of its own so
/// that its memory high-water mark is the simulation's. Prints "headless <mean> <worst> <MB>".
int RunHeadless(const std::filesystem::path& data) {
    FrameTimes simulated;
    {
        eng::Engine engine(eng::EngineConfig{true, 7, data});
        app::RegisterScenes();
        if (!StartFight(engine)) {
            std::fprintf(stderr, "LevelBench: the level never reached play with ten enemies\n");
            return 1;
        }
        simulated = Measure(engine, 600);
    }
    std::printf("headless %f %f %f\n", simulated.mean, simulated.worst, PeakResidentMb());
    return 0;
}

/// Runs this program again with --headless-only and reads its figures.
bool MeasureHeadlessApart(FrameTimes& simulated, double& peakMb) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " --headless-only";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    char line[256];
    bool found = false;
    while (std::fgets(line, sizeof line, child))
        if (std::sscanf(line, "headless %lf %lf %lf", &simulated.mean, &simulated.worst, &peakMb) == 3) found = true;
    return pclose(child) == 0 && found;
}

}  // namespace

int main(int argc, char** argv) {
    const bool headlessOnly = argc > 1 && std::string(argv[1]) == "--headless-only";
    const auto launch = Clock::now();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / (headlessOnly ? "ironshift-levelbench-headless" : "ironshift-levelbench");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::Log::Init();
    eng::Log::SetLevel(eng::LogLevel::Warning);
    app::RegisterSettingDefaults();
    eng::PlayerPrefs::Open(data);
    if (headlessOnly) {
        const int rc = RunHeadless(data);
        eng::PlayerPrefs::Close();
        std::filesystem::remove_all(data);
        return rc;
    }

    // Cold start: a window, the scenes, the splash, up to the menu's first drawn frame.
    double coldStart = -1;
    FrameTimes drawn;
    eng::RenderStats drawStats;
    {
        eng::Engine engine(eng::EngineConfig{false, 7, data});
        auto display = eng::Display::Open({1280, 720, false, "bench", false});
        if (!display) {
            std::fprintf(stderr, "LevelBench: no offscreen GL ES context; cannot draw\n");
            return 1;
        }
        eng::InstallRenderer(engine, display.get()).SetViewportSize(1280, 720);
        g_display = display.get();
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);  // a returning player stops at the menu
        app::RegisterScenes();
        eng::SceneManager::LoadScene(app::FirstScene());
        if (!RunUntil(engine, [] { return game::MainMenuManager::instance != nullptr; }, 10)) return 1;
        Frame(engine);
        coldStart = Seconds(launch);

        if (!StartFight(engine)) {
            std::fprintf(stderr, "LevelBench: the level never reached play with ten enemies\n");
            return 1;
        }
        drawn = Measure(engine, 120);
        drawStats = eng::Renderer::Instance()->stats();
        g_display = nullptr;
    }
    const double drawnMb = PeakResidentMb();
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(data);

    FrameTimes simulated;
    double simulatedMb = -1;
    if (!MeasureHeadlessApart(simulated, simulatedMb)) {
        std::fprintf(stderr, "LevelBench: the headless run failed\n");
        return 1;
    }

    std::printf("level, headless:      %.2f ms a frame (worst %.2f ms)   goal < 4 ms\n", simulated.mean * 1e3,
                simulated.worst * 1e3);
    std::printf("level, drawn 1280x720: %.2f ms a frame (worst %.2f ms), %.2fx the headless frame\n", drawn.mean * 1e3,
                drawn.worst * 1e3, drawn.mean / simulated.mean);
    std::printf("drawn frame:          %d draw calls, %d triangles, %d shadow casters\n", drawStats.drawCalls,
                drawStats.triangles, drawStats.shadowCasters);
    std::printf("memory high-water:    %.0f MB headless                  goal < 150 MB\n", simulatedMb);
    std::printf("                      %.0f MB drawn (the GL driver's own memory included; a software\n"
                "                      rasteriser keeps its buffers, shaders and binned frames in RAM)\n",
                drawnMb);
    std::printf("cold start to menu:   %.2f s                            goal < 1.5 s\n", coldStart);
    return 0;
}
