// The whole level scene in play — the city, the player's robot and ten enemy robots fighting it —
// timed per frame headless (simulation only) and drawn offscreen at 1280x720, with the memory
// high-water mark, and the cold start from entering main to the menu's first drawn frame.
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

bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
        if (done()) return true;
        engine.Tick(kStep);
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
    engine.Tick(kStep);
    return placed == 10;
}

struct FrameTimes {
    double mean = 0, worst = 0;
};

FrameTimes Measure(eng::Engine& engine, int frames) {
    for (int i = 0; i < 60; ++i) engine.Tick(kStep);  // the fight gets going
    FrameTimes t;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        engine.Tick(kStep);
        const double s = Seconds(start);
        t.mean += s / frames;
        t.worst = std::max(t.worst, s);
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    // --headless-only skips the window, for profiling the simulation on its own.
    const bool headlessOnly = argc > 1 && std::string(argv[1]) == "--headless-only";
    const auto launch = Clock::now();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ironshift-levelbench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::Log::Init();
    eng::Log::SetLevel(eng::LogLevel::Warning);
    app::RegisterSettingDefaults();
    eng::PlayerPrefs::Open(data);

    // Cold start: a window, the scenes, the splash, up to the menu's first drawn frame.
    double coldStart = -1;
    FrameTimes drawn;
    if (!headlessOnly) {
        eng::Engine engine(eng::EngineConfig{false, 7, data});
        auto display = eng::Display::Open({1280, 720, false, "bench", false});
        if (!display) {
            std::fprintf(stderr, "LevelBench: no offscreen GL ES context; cannot draw\n");
            return 1;
        }
        eng::InstallRenderer(engine, display.get()).SetViewportSize(1280, 720);
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);  // a returning player stops at the menu
        app::RegisterScenes();
        eng::SceneManager::LoadScene(app::FirstScene());
        if (!RunUntil(engine, [] { return game::MainMenuManager::instance != nullptr; }, 10)) return 1;
        engine.Tick(kStep);
        display->Present();
        coldStart = Seconds(launch);

        if (!StartFight(engine)) {
            std::fprintf(stderr, "LevelBench: the level never reached play with ten enemies\n");
            return 1;
        }
        drawn = Measure(engine, 120);
    }

    // The same fight with no window and no renderer: the simulation alone.
    FrameTimes simulated;
    {
        eng::Engine engine(eng::EngineConfig{true, 7, data});
        app::RegisterScenes();
        if (!StartFight(engine)) return 1;
        simulated = Measure(engine, 600);
    }
    const double rss = PeakResidentMb();
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(data);

    std::printf("level, headless:      %.2f ms a frame (worst %.2f ms)   goal < 4 ms\n", simulated.mean * 1e3,
                simulated.worst * 1e3);
    std::printf("level, drawn 1280x720: %.2f ms a frame (worst %.2f ms), %.2fx the headless frame\n", drawn.mean * 1e3,
                drawn.worst * 1e3, drawn.mean / simulated.mean);
    std::printf("memory high-water:    %.0f MB                           goal < 150 MB\n", rss);
    std::printf("cold start to menu:   %.2f s                            goal < 1.5 s\n", coldStart);
    return 0;
}
