/*
 * Compares saved values, visible player bodies and clocks with what earlier frames left behind,
 * and keeps the first rule that fails. The constructor takes its baseline from PlayerPrefs, so the
 * store must be open by then. Check is meant to run once per frame: it moves the baselines, the
 * stuck timers and the win and loss counts forward as it goes, so skipped frames would lose time
 * or results.
 */
#include "app/BotInvariants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameModes.h"
#include "game/levelflow/GameEnable.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>
#include <vector>

namespace app {
namespace {

using eng::PlayerPrefs;
namespace Keys = game::SaveKeys;

/// Saved values that only ever grow: level progress per mode, owned characters and modes, the
/// tutorial and story flags.
std::vector<std::string> ProgressKeys() {
    std::vector<std::string> keys;
    // A mode without a progress key gives null and is left out.
    for (int mode = 0; mode < game::GameModes::Count; ++mode)
        if (const char* key = Keys::LevelProgressKey(mode)) keys.emplace_back(key);
    for (int c = 0; c < 5; ++c) keys.push_back(Keys::UnlockPlayer(c));
    for (const char* key : {Keys::AdvancedMode, Keys::HeliMode, Keys::SpaceShipWarMode, Keys::TutorialLevel,
                            Keys::IsCutScenePlayed})
        keys.emplace_back(key);
    return keys;
}

bool Showing(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

}  // namespace

BotInvariants::BotInvariants() {
    // INT_MIN stands for a missing key and ranks below real values: a key first saved later counts
    // as a rise, and one deleted later as a drop.
    for (const std::string& key : ProgressKeys()) progress_[key] = PlayerPrefs::GetInt(key, INT_MIN);
    cash_ = PlayerPrefs::GetInt(Keys::Cash, 0);
    tutorialDone_ = PlayerPrefs::HasKey(Keys::TutorialLevel);
}

// Later failures are dropped, so the first one is what gets reported. It is logged as a warning
// because the bot treats error lines in the log as failures of their own.
void BotInvariants::Fail(long frame, std::string what) {
    if (!problem_.empty()) return;
    problem_ = fmt::format("frame {}: {}", frame, what);
    eng::Log::Warn("bot: {}", problem_);
}

// The order decides which rule is named when several break in one frame. The later steps still run
// after a failure, so the result counts include that frame.
bool BotInvariants::Check(long frame) {
    CheckSaves(frame);
    CheckBodies(frame);
    CheckProgress(frame);
    CountResults();
    return problem_.empty();
}

void BotInvariants::CheckSaves(long frame) {
    const int cash = PlayerPrefs::GetInt(Keys::Cash, 0);
    const int diamonds = PlayerPrefs::GetInt(Keys::Diamonds, 0);
    if (cash < 0) Fail(frame, fmt::format("the coin balance is {}", cash));
    if (diamonds < 0) Fail(frame, fmt::format("the diamond balance is {}", diamonds));
    // Rises alone are summed: balances of 500, 800, 300 and 400 earn 300 + 100 = 400. Earning and
    // spending within one frame show up as their net change.
    if (cash > cash_) coinsEarned_ += cash - cash_;
    cash_ = cash;
    for (auto& [key, highest] : progress_) {
        const int now = PlayerPrefs::GetInt(key, INT_MIN);
        if (now < highest)
            Fail(frame, now == INT_MIN ? fmt::format("saved \"{}\" was deleted", key)
                                       : fmt::format("saved \"{}\" went back from {} to {}", key, highest, now));
        highest = std::max(highest, now);
    }
}

void BotInvariants::CheckBodies(long frame) {
    const game::MainManager* mm = game::MainManager::instance;
    const game::TransformHandler* th = game::TransformHandler::instance;
    // Before the landing hands the bodies over, and once the run is won or lost, none need show.
    if (!mm || !th || !th->Robot || mm->isPlayed || mm->isFailed) return;
    // Nor while the story cutscene plays or the robot still rides in the aeroplane.
    if (const game::GameEnable* ge = game::GameEnable::instance;
        ge && ge->cutSceneContainer && ge->cutSceneContainer->activeInHierarchy())
        return;
    if (const game::SkyDiveManager* sky = game::SkyDiveManager::instance; sky && sky->phase() == game::SkyDivePhase::InPlane)
        return;
    for (const auto* effect : {&th->robotToBus, &th->busToRobot, &th->robotToCar, &th->carToRobot,
                               &th->robotToSpaceship, &th->spaceShipToRobot, &th->robotToHeli, &th->HeliToRobot})
        if (Showing(*effect)) return;  // a transformation is playing
    std::vector<const eng::GameObject*> bodies;
    // The same object reached through two fields counts as one body.
    auto add = [&](const eng::GameObject* go) {
        if (go && go->activeInHierarchy() && std::find(bodies.begin(), bodies.end(), go) == bodies.end())
            bodies.push_back(go);
    };
    add(th->Robot.get());
    add(th->Car.get());
    for (const auto& bus : mm->Bus) add(bus.get());
    for (const auto* air : {&th->spaceShip, &th->heliCopter, &th->flyingCar, &th->flyingBus}) add(air->get());
    // None and two are both failures; the names in the message tell which bodies overlap.
    if (bodies.size() != 1) {
        std::string names;
        for (const eng::GameObject* b : bodies) names += (names.empty() ? "" : ", ") + b->name;
        Fail(frame, fmt::format("{} player bodies show in form {} ({})", bodies.size(), game::ToString(th->currentState),
                                names.empty() ? "none" : names));
    }
}

void BotInvariants::CheckProgress(long frame) {
    const double real = eng::Time::unscaledDeltaTime;
    // The pause panel's time scale of 0.00001 counts as standing still, as 0 does.
    const bool still = eng::Time::deltaTime < 0.05 * real;
    // One frame of moving time sets the count back to 0. With a real frame of 16.7 ms the limit is
    // 0.83 ms, so a time scale of 0.1 (1.67 ms) still counts as moving.
    stoodStill_ = still ? stoodStill_ + real : 0;
    const eng::GameObject* ad = eng::GameObject::Find("DemoAds/FullScreen");
    adShown_ = ad && ad->activeInHierarchy() ? adShown_ + real : 0;
    // With time stopped behind an ad, the 30 s stuck limit is reached first; the 60 s one catches
    // an ad under which the game keeps moving.
    if (adShown_ > kAdSeconds)
        Fail(frame, fmt::format("a full-screen ad has covered the game for {:.0f} s without closing", adShown_));
    else if (stoodStill_ > kStuckSeconds)
        Fail(frame, fmt::format("game time has stood still for {:.0f} s{}", stoodStill_,
                                adShown_ > 0 ? " behind a full-screen ad" : ""));
}

void BotInvariants::CountResults() {
    const game::MainManager* mm = game::MainManager::instance;
    const bool completed = mm && Showing(mm->CompletedPanel);
    const bool failed = mm && Showing(mm->failedPanel);
    const bool tutorialDone = PlayerPrefs::HasKey(Keys::TutorialLevel);
    // Counts the frame in which the panel appears, so a screen that stays up for 200 frames is one
    // win. With no MainManager both flags fall to false, ready for the next result.
    if (completed && !completedShown_) ++won_;
    if (tutorialDone && !tutorialDone_) ++won_;  // the tutorial ends in the menu, not on a screen
    tutorialDone_ = tutorialDone;
    if (failed && !failedShown_) ++lost_;
    completedShown_ = completed;
    failedShown_ = failed;
}

}  // namespace app
