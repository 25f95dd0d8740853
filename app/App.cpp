/*
 * Carries one run from parsed options to an exit code. A bad script or data folder ends it with 2
 * before settings, saves or analytics open; after that those services open on the folder, and the
 * engine and platform start on top of them. In the loop the script, the platform and the bot act
 * before the engine's tick, and the bot judges the frame after it.
 */
#include "app/App.h"

#include "app/Bot.h"
#include "app/DataFolder.h"
#include "app/FrameCounter.h"
#include "app/InputScript.h"
#include "app/Platform.h"
#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "game/behaviours/ExtentionObject.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

namespace app {
namespace {

// The shortest frame a window runs (60 frames a second when vsync is off).
constexpr double kShortestWindowFrame = 1.0 / 60.0;

// Asked before every frame, so a limit of 0 frames runs none. `seconds` is the sum of the steps
// given to the engine: real time in a window, simulated time when headless.
bool ShouldStop(const Options& o, long frames, double seconds) {
    if (eng::Application::quitRequested()) return true;
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && seconds >= *o.seconds) return true;
    // Counted in whole fixed steps, so 1800 s is exactly 108,000 frames however the sum rounds.
    if (o.gameSeconds && frames >= std::llround(*o.gameSeconds / o.frameStep)) return true;
    return false;
}

}  // namespace

int RunApp(const Options& o) {
    eng::Log::Init();
    if (o.verbose) eng::Log::SetLevel(eng::LogLevel::Debug);
    std::unique_ptr<ScriptPlayer> script;
    if (!o.script.empty()) {
        // A bad script is refused before anything starts, so a soak run never plays half of one.
        ScriptParse parsed = LoadInputScript(o.script);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "ironshift: %s\n", parsed.error.c_str());
            return 2;
        }
        script = std::make_unique<ScriptPlayer>(std::move(parsed.steps));
    }
    std::string error;
    const std::filesystem::path dataDir = ResolveDataFolder(o.dataDir, error);
    if (dataDir.empty()) {
        std::fprintf(stderr, "ironshift: %s\n", error.c_str());
        return 2;
    }
    eng::Log::SetFile((dataDir / "ironshift.log").string());
    eng::Log::Info("data folder {}", dataDir.string());

    RegisterSettingDefaults();
    eng::Settings::Load(dataDir);
    // Command-line settings go in last, after the defaults and the load.
    for (const auto& [key, value] : o.settings) eng::Settings::Override(key, value);
    if (o.offline) eng::Network::SetOverride(false);
    eng::PlayerPrefs::Open(dataDir);
    eng::Analytics::Open(dataDir);

    // The inner block ends the engine's life before the closes below. Its locals go in reverse
    // order: the bot, then the platform, then the engine.
    int exitCode = 0;
    {
        // The bot gets this seed too. Without the option it is the clock in whole seconds, so runs
        // started within one second share it.
        const unsigned seed = o.seed.value_or(static_cast<unsigned>(std::time(nullptr)));
        eng::Engine engine(eng::EngineConfig{o.headless, seed, dataDir});
        Platform platform;
        if (!platform.Open(engine, o)) {
            exitCode = 3;
        } else {
            RegisterScenes();
            game::ExtentionObject::EnsureCreated();  // the routine host that outlives every scene
            if (!o.headless) FrameCounter::Install(o.showFps);
            const std::string first = o.scene.empty() ? FirstScene() : o.scene;
            if (!eng::SceneManager::HasScene(first)) {
                eng::Log::Error("no scene named \"{}\"; known scenes: {}", first, SceneList());
                exitCode = 2;
            } else {
                eng::SceneManager::LoadScene(first);
                // The bot's rule checks read the saved progress while they are built, so the saves
                // must be open by now.
                std::unique_ptr<Bot> bot = o.bot ? std::make_unique<Bot>(seed, o.botMode, o.botWins) : nullptr;
                long frames = 0;
                double elapsed = 0;
                auto last = std::chrono::steady_clock::now();
                while (!ShouldStop(o, frames, elapsed)) {
                    double step = o.frameStep;
                    if (!o.headless) {
                        const auto now = std::chrono::steady_clock::now();
                        step = std::chrono::duration<double>(now - last).count();
                        last = now;
                        // Keep a window at no more than 60 frames a second when vsync is off.
                        if (step < kShortestWindowFrame) {
                            // A 5 ms step sleeps about 11.7 ms. The measured sleep is added, not
                            // the requested one, so oversleeping still reaches the game as time
                            // passed; `last` moves to the wake-up so the next step does not count
                            // the sleep again.
                            std::this_thread::sleep_for(std::chrono::duration<double>(kShortestWindowFrame - step));
                            const auto after = std::chrono::steady_clock::now();
                            step += std::chrono::duration<double>(after - now).count();
                            last = after;
                        }
                    }
                    if (script) {
                        // The script is given the time before this step, so its first frame is at
                        // 0. A quit leaves before the tick, and that frame is not counted.
                        script->BeforeFrame(elapsed);
                        if (script->quitRequested()) break;
                    }
                    platform.BeforeFrame();
                    if (bot) bot->BeforeFrame(step);
                    const auto tickStart = std::chrono::steady_clock::now();
                    engine.Tick(step);
                    eng::PlayerPrefs::RetryHeld();
                    if (bot) {
                        bot->AfterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - tickStart).count());
                        // Leaves before the count below, so the total logged is one less than the
                        // bot's own.
                        if (bot->failed() || bot->done()) break;
                    }
                    platform.AfterFrame();
                    ++frames;
                    elapsed += step;
                }
                eng::Log::Info("ran {} frames, {:.1f} s on the clock, {:.1f} s of game time", frames, eng::Time::unscaledTime,
                               eng::Time::time);
                if (bot) {
                    // Comes before the summary and the exit code, because it can still turn a run
                    // short of its wins into a failure.
                    bot->Finish();
                    // The summary goes to stdout so a soak script can read it apart from the log.
                    std::printf("%s\n", bot->Summary().c_str());
                    std::fflush(stdout);
                    if (bot->failed()) exitCode = 5;
                }
                if (!o.screenshot.empty() && !platform.SaveScreenshot(o.screenshot)) exitCode = 4;
            }
        }
    }
    eng::Analytics::Close();
    eng::PlayerPrefs::Close();
    eng::Log::SetFile("");
    return exitCode;
}

}  // namespace app
