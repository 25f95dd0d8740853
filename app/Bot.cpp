/*
 * Judges a run that BotPlayer plays. Each frame the player sets its inputs first; after the tick
 * the frame is timed, the captured log is searched for errors and BotInvariants checks its rules.
 * The first problem found is kept in `problem_`, which ends the run and closes the summary line.
 */
#include "app/Bot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameModes.h"
#include "game/levelflow/MainManager.h"

#include <fmt/format.h>

namespace app {
namespace {

/// A loading cover is up, in the menu or in the level: the frame may be building a scene.
bool Loading() {
    // In a level the manager alone decides; the search by name is for scenes without one.
    if (const game::MainManager* mm = game::MainManager::instance) return mm->loading && mm->loading->activeInHierarchy();
    const eng::GameObject* cover = eng::GameObject::Find("Loading");
    return cover && cover->activeInHierarchy();
}

}  // namespace

Bot::Bot(uint32_t seed, std::optional<int> mode, std::optional<int> winsWanted)
    : mode_(mode), winsWanted_(winsWanted), player_(seed, mode) {
    eng::Log::StartCapture();
}

// Highway runs are counted by the player, other wins by the checks. A tour adds both: 3 levels and
// 2 runs make 5.
int Bot::Wins() const {
    if (!mode_) return checks_.levelsWon() + player_.racesFinished();
    if (*mode_ == game::GameModes::Roadrush) return player_.racesFinished();
    return checks_.levelsWonIn(*mode_);
}

void Bot::Finish() {
    if (problem_.empty() && winsWanted_ && Wins() < *winsWanted_)
        problem_ = fmt::format("the run ended after {} of the {} wins asked for in mode {}", Wins(), *winsWanted_,
                               mode_.value_or(-1));
}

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
    const void* scene = BotInvariants::SceneKey();
    // The key is only compared, never followed. It starts null, so the first frame counts as a
    // scene change and stays out of the play time.
    const bool quiet = scene == lastScene_ && !Loading();
    lastScene_ = scene;
    if (quiet) worstPlayFrame_ = std::max(worstPlayFrame_, tickSeconds);

    // Any error line fails the run; the capture is emptied every frame so it never grows.
    for (const eng::LogLine& line : eng::Log::Captured())
        if (line.level == eng::LogLevel::Error && problem_.empty())
            problem_ = fmt::format("frame {}: error logged: {}", frames_, line.text);
    eng::Log::StartCapture();
    // Check stands first in the condition so that its counters advance even when a log error has
    // already claimed the frame.
    if (!checks_.Check(frames_) && problem_.empty()) problem_ = checks_.problem();
}

std::string Bot::Summary() const {
    std::string modes;
    // Wins in modes 0 and 3 read "0,3". A finished tutorial adds a win but no mode.
    for (int m = 0; m < game::GameModes::Count; ++m)
        if (checks_.levelsWonIn(m) > 0) modes += fmt::format("{}{}", modes.empty() ? "" : ",", m);
    return fmt::format("bot: {} won (modes {}), {} lost, {} races, {} coins earned, {} frames, most objects {}, "
                       "worst frame {:.1f} ms (play {:.1f} ms), {} taps, {}",
                       checks_.levelsWon(), modes.empty() ? "none" : modes, checks_.levelsLost(), player_.racesFinished(),
                       checks_.coinsEarned(), frames_, checks_.mostObjects(), worstFrame_ * 1000.0, worstPlayFrame_ * 1000.0,
                       player_.taps(), problem_.empty() ? "ok" : "FAILED: " + problem_);
}

}  // namespace app
