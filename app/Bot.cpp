#include "app/Bot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/levelflow/MainManager.h"

#include <fmt/format.h>

namespace app {
namespace {

/// A loading cover is up, in the menu or in the level: the frame may be building a scene.
bool Loading() {
    if (const game::MainManager* mm = game::MainManager::instance) return mm->loading && mm->loading->activeInHierarchy();
    const eng::GameObject* cover = eng::GameObject::Find("Loading");
    return cover && cover->activeInHierarchy();
}

const void* SceneKey() {
    if (game::MainManager::instance) return game::MainManager::instance;
    return &eng::SceneManager::GetActiveScene();
}

}  // namespace

Bot::Bot(uint32_t seed) : player_(seed) { eng::Log::StartCapture(); }

Bot::~Bot() {
    player_.ReleaseAll();
    eng::Log::StopCapture();
}

void Bot::BeforeFrame(double realSeconds) {
    if (failed()) return;
    player_.Act(realSeconds);
}

void Bot::AfterFrame(double tickSeconds) {
    ++frames_;
    worstFrame_ = std::max(worstFrame_, tickSeconds);
    const void* scene = SceneKey();
    const bool quiet = scene == lastScene_ && !Loading();
    lastScene_ = scene;
    if (quiet) worstPlayFrame_ = std::max(worstPlayFrame_, tickSeconds);

    // Any error line fails the run; the capture is emptied every frame so it never grows.
    for (const eng::LogLine& line : eng::Log::Captured())
        if (line.level == eng::LogLevel::Error && problem_.empty())
            problem_ = fmt::format("frame {}: error logged: {}", frames_, line.text);
    eng::Log::StartCapture();
    if (!checks_.Check(frames_) && problem_.empty()) problem_ = checks_.problem();
}

std::string Bot::Summary() const {
    return fmt::format("bot: {} won, {} lost, {} coins earned, {} frames, worst frame {:.1f} ms (play {:.1f} ms), {} taps, {}",
                       checks_.levelsWon(), checks_.levelsLost(), checks_.coinsEarned(), frames_, worstFrame_ * 1000.0,
                       worstPlayFrame_ * 1000.0, player_.taps(), problem_.empty() ? "ok" : "FAILED: " + problem_);
}

}  // namespace app
