// The whole level scene in play — the city, the player's robot and enemy robots fighting it —
// timed per frame headless (simulation only) for 0, 10, 30 and 100 enemies (or the counts given:
// `bench_LevelBench 0 10 30 100`), each in a process of its own with its memory high-water mark;
// the level's load, the first with no navigation-mesh file (a bake) and then reading the file;
// the frame drawn offscreen at 1280x720 with ten enemies; and the cold start from entering main to
// the menu's first drawn frame. Prints each figure beside its goal, and per-enemy costs.
// `bench_LevelBench --loads N` loads the level N times in one process (headless) and prints each
// load and the memory high-water mark; `--loads-from-menu N` opens the menu first, as the game does.
// `bench_LevelBench --cold-start` measures the cold start alone (for timing the whole process);
// it keeps its data folder, so its first run is a first launch (the splash bakes the city's
// navigation mesh) and the runs after it are a returning player's (the mesh is read).
#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "content/combat/EnemyRobots.h"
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
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The window the drawn run shows its frames in; null for the headless run. Frames are presented
// as the game presents them and each is finished before the next (as a window's swap would), so
// the driver's work lands on the frame that asked for it.
eng::Display* g_display = nullptr;

void Frame(eng::Engine& engine) {
    engine.Tick(kStep);
    if (g_display) {
        g_display->Present();
        g_display->Finish();
    }
}

bool RunUntil(eng::Engine& engine, const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
        if (done()) return true;
        Frame(engine);
    }
    return done();
}

/// Processor time this thread has used, in seconds: on a shared machine a load's wall time
/// includes the time other processes held the core, this does not.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Resident-set high-water mark of this process in MB (Linux), or -1.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

/// Loads the level, waits through its opening, starts play and gathers `enemies` enemy robots
/// round the player (the level's own, and more made like them when it has too few), who cannot
/// die (the frames measured must all be frames of a fight). `loadSeconds` gets the load's time.
bool StartFight(eng::Engine& engine, int enemies, double* loadSeconds = nullptr) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    const auto loadStart = Clock::now();
    eng::SceneManager::LoadScene("GamePlayBackUp");
    if (!RunUntil(engine, [] { return game::MainManager::instance != nullptr; }, 30)) return false;
    if (loadSeconds) *loadSeconds = Seconds(loadStart);
    game::MainManager& mm = *game::MainManager::instance;
    if (!RunUntil(engine, [&] { return mm.objectivePanel && mm.objectivePanel->activeInHierarchy(); }, 90)) return false;
    mm.DisableObjectivePanel();
    mm.pointsToScore.assign(12, 1 << 30);
    mm.MaxHealthVal = 1 << 28;
    if (!mm.Robot) return false;
    if (auto* d = mm.Robot->GetComponent<game::DamageManager>()) d->_health();
    const eng::Vec3 at = mm.Robot->transform().position();
    // Rings of twenty round the player, 12 m out and 6 m further for each ring.
    auto spot = [&](int i) {
        const float angle = 6.2831853f * static_cast<float>(i % 20) / 20.0f + static_cast<float>(i / 20) * 0.3f;
        const float r = 12.0f + 6.0f * static_cast<float>(i / 20);
        eng::Vec3 p = at + eng::Vec3{std::cos(angle) * r, 0.5f, std::sin(angle) * r};
        // On the street nearest that spot, so every robot can walk and fight.
        eng::NavMeshHit hit;
        if (eng::NavMesh::SamplePosition(p, 30.0f, hit)) p = hit.position + eng::Vec3(0, 0.5f, 0);
        return p;
    };
    int placed = 0;
    eng::Transform* parent = nullptr;
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        if (!d->isEnemy) continue;
        if (placed >= enemies) {
            eng::Transform* robot = &d->transform();  // the whole robot, as it hangs under "Enemies"
            while (robot->parent() && robot->parent()->gameObject().name != "Enemies") robot = robot->parent();
            eng::Destroy(robot->gameObject());
            continue;
        }
        parent = d->transform().parent();
        d->transform().SetPosition(spot(placed));
        ++placed;
    }
    for (; placed < enemies; ++placed)
        content::MakeLevelEnemy(content::EnemyKindAt(placed), spot(placed), parent, 0);
    Frame(engine);
    return placed == enemies;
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

/// What one headless run measured.
struct HeadlessRun {
    int enemies = 0;
    double load = 0;  // seconds from asking for the level to its first frame
    FrameTimes frame;
    double peakMb = -1;
};

/// The fight with no window and no renderer: the simulation alone, in a process of its own so
/// that its memory high-water mark is the simulation's. Prints "headless <load> <mean> <worst> <MB>".
int RunHeadless(const std::filesystem::path& data, int enemies) {
    HeadlessRun run;
    {
        eng::Engine engine(eng::EngineConfig{true, 7, data});
        app::RegisterScenes();
        if (!StartFight(engine, enemies, &run.load)) {
            std::fprintf(stderr, "LevelBench: the level never reached play with %d enemies\n", enemies);
            return 1;
        }
        // IRONSHIFT_BENCH_FRAMES lengthens the measured fight, so a profiler run sees the fight
        // rather than the load and the opening.
        const char* frames = std::getenv("IRONSHIFT_BENCH_FRAMES");
        run.frame = Measure(engine, frames ? std::max(1, std::atoi(frames)) : 600);
    }
    std::printf("headless %f %f %f %f\n", run.load, run.frame.mean, run.frame.worst, PeakResidentMb());
    return 0;
}

/// The level loaded `loads` times over in one process with no window, each load timed from the
/// request to its first frame (a second load must cost what the first did, or less, and show the
/// same city), then the memory high-water mark. With `fromMenu` the menu is opened first, as the
/// game does: what the menu already made (the sound bank, the font) is then not the level's cost.
/// Prints "loads <s> <s> ... peak <MB> cpu <s> <s> ...", the last the main thread's processor time.
int RunLoads(const std::filesystem::path& data, int loads, bool fromMenu) {
    eng::Engine engine(eng::EngineConfig{true, 7, data});
    app::RegisterScenes();
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    if (fromMenu) {
        eng::SceneManager::LoadScene("MAINMENU");
        if (!RunUntil(engine, [] { return game::MainMenuManager::instance != nullptr; }, 30)) return 1;
        for (int f = 0; f < 30; ++f) Frame(engine);
    }
    game::MainMenuManager::modeIndex = 0;
    game::MainMenuManager::LevelNum = 0;
    std::vector<double> wall, cpu;
    for (int i = 0; i < loads; ++i) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        eng::SceneManager::LoadScene("GamePlayBackUp");
        Frame(engine);  // the old scene goes and the level is built
        if (!RunUntil(engine, [] { return game::MainManager::instance != nullptr; }, 30)) return 1;
        wall.push_back(Seconds(start));
        cpu.push_back(ThreadCpuSeconds() - cpuStart);
        for (int f = 0; f < 30; ++f) Frame(engine);  // a moment of the opening between loads
    }
    std::printf("loads");
    for (double s : wall) std::printf(" %f", s);
    std::printf(" peak %f cpu", PeakResidentMb());
    for (double s : cpu) std::printf(" %f", s);
    std::printf("\n");
    return 0;
}

/// Runs this program again with `arguments` and hands each line it prints to `read`, which says
/// whether the line held its figures; true when the run succeeded and one did.
bool RunApart(const std::string& arguments, const std::function<bool(const char*)>& read) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " + arguments;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    char line[512];
    bool found = false;
    while (std::fgets(line, sizeof line, child)) found = read(line) || found;
    return pclose(child) == 0 && found;
}

/// Runs this program again with --headless-only for `enemies` and reads its figures. The data
/// folder is shared between runs, so only the first finds no navigation-mesh file.
bool MeasureHeadlessApart(HeadlessRun& run) {
    return RunApart("--headless-only " + std::to_string(run.enemies), [&](const char* line) {
        return std::sscanf(line, "headless %lf %lf %lf %lf", &run.load, &run.frame.mean, &run.frame.worst, &run.peakMb) == 4;
    });
}

/// What `--loads-from-menu 2` measured in a process of its own: the level's first load after the
/// menu (what a returning player waits through) and a second one over it (Restart, Next).
struct MenuLoads {
    double first = 0, again = 0, firstCpu = 0, againCpu = 0, peakMb = -1;
};

bool MeasureLoadsFromMenu(MenuLoads& out) {
    return RunApart("--loads-from-menu 2", [&](const char* line) {
        return std::sscanf(line, "loads %lf %lf peak %lf cpu %lf %lf", &out.first, &out.again, &out.peakMb, &out.firstCpu,
                           &out.againCpu) == 5;
    });
}

}  // namespace

int main(int argc, char** argv) {
    const bool headlessOnly = argc > 1 && std::string(argv[1]) == "--headless-only";
    const bool coldStartOnly = argc > 1 && std::string(argv[1]) == "--cold-start";
    const bool loadsFromMenu = argc > 1 && std::string(argv[1]) == "--loads-from-menu";
    const bool loadsOnly = loadsFromMenu || (argc > 1 && std::string(argv[1]) == "--loads");
    std::vector<int> counts;
    for (int i = headlessOnly || coldStartOnly || loadsOnly ? 2 : 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {0, 10, 30, 100};
    const auto launch = Clock::now();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path headlessData = std::filesystem::temp_directory_path() / "ironshift-levelbench-headless";
    const std::filesystem::path data =
        headlessOnly || loadsOnly ? headlessData
        : coldStartOnly ? std::filesystem::temp_directory_path() / "ironshift-levelbench-coldstart"
                        : std::filesystem::temp_directory_path() / "ironshift-levelbench";
    if (!headlessOnly && !coldStartOnly && !loadsOnly) {
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(headlessData);
    }
    std::filesystem::create_directories(data);
    const bool returning = std::filesystem::exists(data / "navmesh-city.bin");  // a cold start that reads the mesh
    eng::Log::Init();
    eng::Log::SetLevel(eng::LogLevel::Warning);
    app::RegisterSettingDefaults();
    eng::PlayerPrefs::Open(data);
    if (headlessOnly || loadsOnly) {
        const int rc = loadsOnly ? RunLoads(data, argc > 2 ? std::max(1, std::atoi(argv[2])) : 3, loadsFromMenu) : RunHeadless(data, counts.front());
        eng::PlayerPrefs::Close();
        return rc;
    }

    // Cold start: a window, the scenes, the splash, up to the menu's first drawn frame.
    double coldStart = -1;
    struct {
        double seconds = 0;
        std::string scene;
    } slowest;
    int coldFrames = 0;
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
        // Every frame up to the menu's first drawn one is timed: the slowest is what a player
        // waits through in one piece.
        auto timedFrame = [&] {
            const auto start = Clock::now();
            Frame(engine);
            const double s = Seconds(start);
            if (s > slowest.seconds) slowest = {s, eng::SceneManager::GetActiveScene().name()};
            ++coldFrames;
        };
        for (int i = 0; i < 600 && !game::MainMenuManager::instance; ++i) timedFrame();
        if (!game::MainMenuManager::instance) return 1;
        timedFrame();
        coldStart = Seconds(launch);
        if (coldStartOnly) {
            std::printf("cold start to menu:   %.2f s                            goal < 0.6 s\n", coldStart);
            std::printf("                      %d frames; the slowest %.3f s, ending in \"%s\"; %s\n", coldFrames,
                        slowest.seconds, slowest.scene.c_str(),
                        returning ? "a returning launch (the navmesh file was read)" : "a first launch (the splash baked the navmesh)");
            g_display = nullptr;
            return 0;
        }

        if (!StartFight(engine, 10)) {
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

    // The headless runs: the first finds no navigation-mesh file, the later ones read it.
    std::vector<HeadlessRun> runs;
    for (int n : counts) {
        HeadlessRun run;
        run.enemies = n;
        if (!MeasureHeadlessApart(run)) {
            std::fprintf(stderr, "LevelBench: the headless run with %d enemies failed\n", n);
            return 1;
        }
        runs.push_back(run);
    }
    MenuLoads fromMenu;
    const bool menuMeasured = MeasureLoadsFromMenu(fromMenu);  // the navmesh file is there by now
    std::filesystem::remove_all(headlessData);
    const HeadlessRun* ten = nullptr;
    const HeadlessRun* none = nullptr;
    for (const HeadlessRun& r : runs) {
        if (r.enemies == 10) ten = &r;
        if (r.enemies == 0) none = &r;
    }

    std::printf("level, headless, by enemy count (goals: 10 enemies < 0.1 ms, 100 enemies < 0.7 ms):\n");
    for (const HeadlessRun& r : runs) {
        std::printf("  %3d enemies: %7.3f ms a frame (worst %6.2f ms), %3.0f MB peak", r.enemies, r.frame.mean * 1e3,
                    r.frame.worst * 1e3, r.peakMb);
        if (none && r.enemies > 0)
            std::printf(", %.1f us per enemy over the empty level", (r.frame.mean - none->frame.mean) * 1e6 / r.enemies);
        std::printf("\n");
    }
    double cachedLoad = 0;
    for (size_t i = 1; i < runs.size(); ++i) cachedLoad += runs[i].load / static_cast<double>(runs.size() - 1);
    std::printf("level load:           %.3f s with no navmesh file (first launch, no splash)\n", runs.front().load);
    if (runs.size() > 1)
        std::printf("                      %.3f s reading the navmesh file (%.2fx the first)   goal < 0.25 s\n",
                    cachedLoad, cachedLoad / runs.front().load);
    if (menuMeasured)
        std::printf("                      %.3f s after the menu (%.3f s of processor time), %.3f s loaded again over\n"
                    "                      itself (%.3f s); %.0f MB peak with the menu's scene still up during the load\n",
                    fromMenu.first, fromMenu.firstCpu, fromMenu.again, fromMenu.againCpu, fromMenu.peakMb);
    const double headlessTen = ten ? ten->frame.mean : runs.front().frame.mean;
    std::printf("level, drawn 1280x720: %.2f ms a frame (worst %.2f ms), %.2fx the headless frame with 10 enemies\n",
                drawn.mean * 1e3, drawn.worst * 1e3, drawn.mean / headlessTen);
    std::printf("drawn frame:          %d draw calls, %d triangles, %d shadow casters\n", drawStats.drawCalls,
                drawStats.triangles, drawStats.shadowCasters);
    std::printf("memory high-water:    %.0f MB headless with 10 enemies           goal < 100 MB\n",
                ten ? ten->peakMb : runs.front().peakMb);
    std::printf("                      %.0f MB drawn (the GL driver's own memory included; a software\n"
                "                      rasteriser keeps its buffers, shaders and binned frames in RAM)\n",
                drawnMb);
    std::printf("cold start to menu:   %.2f s                            goal < 0.6 s\n", coldStart);
    std::printf("                      %d frames; the slowest %.3f s (%.0f%% of the cold start), ending in \"%s\"\n",
                coldFrames, slowest.seconds, 100.0 * slowest.seconds / coldStart, slowest.scene.c_str());
    return 0;
}
