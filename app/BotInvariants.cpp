#include "app/BotInvariants.h"
#include "engine/anim/PlayableDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameModes.h"
#include "game/GameScenes.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/combat/HealthPortalScript.h"
#include "game/enemies/AIContoller.h"
#include "game/levelflow/GameEnable.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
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

int CountObjects(const eng::Transform& t) {
    int n = 1;
    for (const eng::Transform* c : t.children()) n += CountObjects(*c);
    return n;
}

/// Frames a new scene gets to settle (its opening, the first population) before its objects are
/// counted for the baseline.
constexpr long kSettleFrames = 600;

}  // namespace

BotInvariants::BotInvariants() {
    for (const std::string& key : ProgressKeys()) progress_[key] = PlayerPrefs::GetInt(key, INT_MIN);
    cash_ = PlayerPrefs::GetInt(Keys::Cash, 0);
    diamonds_ = PlayerPrefs::GetInt(Keys::Diamonds, 0);
    tutorialDone_ = PlayerPrefs::HasKey(Keys::TutorialLevel);
}

// Later failures are dropped, so the first one is what gets reported. It is logged as a warning
// because the bot treats error lines in the log as failures of their own.
void BotInvariants::Fail(long frame, std::string what) {
    if (!problem_.empty()) return;
    problem_ = fmt::format("frame {}: {}", frame, what);
    eng::Log::Warn("bot: {}", problem_);
}

bool BotInvariants::Check(long frame) {
    CheckSaves(frame);
    CheckBodies(frame);
    CheckProgress(frame);
    CheckPopulation(frame);
    CheckObjects(frame);
    CountResults();
    return problem_.empty();
}

const void* BotInvariants::SceneKey() {
    // The level scene is reloaded by Next and Restart; its manager is new each time.
    if (game::MainManager::instance) return game::MainManager::instance;
    return &eng::SceneManager::GetActiveScene();
}

int BotInvariants::levelsWonIn(int mode) const {
    return mode >= 0 && mode < static_cast<int>(wonIn_.size()) ? wonIn_[static_cast<size_t>(mode)] : 0;
}

void BotInvariants::CheckSaves(long frame) {
    const int cash = PlayerPrefs::GetInt(Keys::Cash, 0);
    const int diamonds = PlayerPrefs::GetInt(Keys::Diamonds, 0);
    if (cash < 0) Fail(frame, fmt::format("the coin balance is {}", cash));
    if (diamonds < 0) Fail(frame, fmt::format("the diamond balance is {}", diamonds));
    if (std::abs(static_cast<long>(cash) - cash_) > kLargestStep)
        Fail(frame, fmt::format("the coin balance jumped from {} to {} in one frame", cash_, cash));
    if (std::abs(static_cast<long>(diamonds) - diamonds_) > kLargestStep)
        Fail(frame, fmt::format("the diamond balance jumped from {} to {} in one frame", diamonds_, diamonds));
    if (cash > cash_) coinsEarned_ += cash - cash_;
    cash_ = cash;
    diamonds_ = diamonds;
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
    // Nor on the frame the menu takes over from a level left by HOME: the level's objects are
    // on their way out.
    if (eng::SceneManager::GetActiveScene().name() != game::GameScenes::Level || mm->gameObject().isBeingDestroyed())
        return;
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
    auto add = [&](const eng::GameObject* go) {
        if (go && go->activeInHierarchy() && std::find(bodies.begin(), bodies.end(), go) == bodies.end())
            bodies.push_back(go);
    };
    add(th->Robot.get());
    add(th->Car.get());
    for (const auto& bus : mm->Bus) add(bus.get());
    for (const auto* air : {&th->spaceShip, &th->heliCopter, &th->flyingCar, &th->flyingBus}) add(air->get());
    if (bodies.size() == 1) return;
    // Nor while a health portal's healing cutscene has the robot off the street (looked for only
    // when a body is missing: a walk over the whole scene every frame would slow the bot).
    for (const game::HealthPortalScript* portal : eng::FindObjectsOfType<game::HealthPortalScript>())
        if (portal->TimeLineCutScene && portal->TimeLineCutScene->state() == eng::PlayState::Playing) return;
    std::string names;
    for (const eng::GameObject* b : bodies) names += (names.empty() ? "" : ", ") + b->name;
    // What the robot's chain shows and which cutscenes play tell who hid it.
    std::string hidden;
    for (const eng::Transform* t = &th->Robot->transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) hidden += (hidden.empty() ? "" : ", ") + t->gameObject().path();
    std::string playing;
    for (const eng::PlayableDirector* d : eng::FindObjectsOfType<eng::PlayableDirector>())
        if (d->state() == eng::PlayState::Playing) playing += (playing.empty() ? "" : ", ") + d->gameObject().path();
    const eng::Vec3 at = th->Robot->transform().position();
    Fail(frame, fmt::format("{} player bodies show in form {} ({}); hidden: {}; robot at ({:.0f}, {:.0f}, {:.0f}); "
                            "cutscenes playing: {}",
                            bodies.size(), game::ToString(th->currentState), names.empty() ? "none" : names,
                            hidden.empty() ? "nothing" : hidden, at.x, at.y, at.z, playing.empty() ? "none" : playing));
}

void BotInvariants::CheckProgress(long frame) {
    const double real = eng::Time::unscaledDeltaTime;
    // The pause panel's time scale of 0.00001 counts as standing still, as 0 does.
    const bool still = eng::Time::deltaTime < 0.05 * real;
    stoodStill_ = still ? stoodStill_ + real : 0;
    // The ads' canvas outlives every scene: found once (looked for again now and then until it is made).
    if (!adScreen_ && frame - adLookedFor_ >= kCountEvery) {
        adLookedFor_ = frame;
        if (eng::GameObject* ad = eng::GameObject::Find("DemoAds/FullScreen")) adScreen_ = *ad;
    }
    adShown_ = Showing(adScreen_) ? adShown_ + real : 0;
    if (adShown_ > kAdSeconds)
        Fail(frame, fmt::format("a full-screen ad has covered the game for {:.0f} s without closing", adShown_));
    else if (stoodStill_ > kStuckSeconds)
        Fail(frame, fmt::format("game time has stood still for {:.0f} s{}", stoodStill_,
                                adShown_ > 0 ? " behind a full-screen ad" : ""));
}

void BotInvariants::CheckPopulation(long frame) {
    const game::AIContoller* m = game::AIContoller::manager;
    if (!m) return;
    struct Count {
        const char* what;
        int live, limit;
    };
    for (const Count& c : {Count{"traffic cars", m->currentVehicles, m->maxVehicles},
                           Count{"people", m->currentHumans, m->maxHumans},
                           Count{"dragons", m->currentDragons, m->maxDragons}})
        if (c.live < 0 || c.live > c.limit) Fail(frame, fmt::format("{} {} in the city, the limit is {}", c.live, c.what, c.limit));
    if (frame % kCountEvery) return;
    // The counts are the objects: whatever removed one of them took it off its count.
    int cars = 0, people = 0, dragons = 0;
    for (const game::DistanceCleanup* d : eng::FindObjectsOfType<game::DistanceCleanup>(true)) {
        cars += d->vehicle;
        people += d->human;
        dragons += d->dragon;
    }
    if (cars != m->currentVehicles || people != m->currentHumans || dragons != m->currentDragons)
        Fail(frame, fmt::format("the spawner counts {}/{}/{} cars/people/dragons, the city holds {}/{}/{}", m->currentVehicles,
                                m->currentHumans, m->currentDragons, cars, people, dragons));
}

void BotInvariants::CheckObjects(long frame) {
    const void* scene = SceneKey();
    if (scene != scene_) {
        scene_ = scene;
        sceneFrames_ = 0;
        baseline_ = -1;
    }
    ++sceneFrames_;
    if (sceneFrames_ < kSettleFrames || (sceneFrames_ - kSettleFrames) % kCountEvery) return;
    int objects = 0;
    for (const eng::GameObject* root : eng::detail::LoadedRoots()) objects += CountObjects(root->transform());
    mostObjects_ = std::max(mostObjects_, objects);
    if (baseline_ < 0) baseline_ = objects;
    else if (objects > baseline_ + kObjectGrowth)
        Fail(frame, fmt::format("objects pile up: {} in the scene, {} once it had settled", objects, baseline_));
}

void BotInvariants::CountResults() {
    const game::MainManager* mm = game::MainManager::instance;
    const bool completed = mm && Showing(mm->CompletedPanel);
    const bool failed = mm && Showing(mm->failedPanel);
    const bool tutorialDone = PlayerPrefs::HasKey(Keys::TutorialLevel);
    if (completed && !completedShown_) {
        ++won_;
        const int mode = game::MainMenuManager::modeIndex;
        if (mode >= 0 && mode < static_cast<int>(wonIn_.size())) ++wonIn_[static_cast<size_t>(mode)];
    }
    if (tutorialDone && !tutorialDone_) ++won_;  // the tutorial ends in the menu, not on a screen
    tutorialDone_ = tutorialDone;
    if (failed && !failedShown_) ++lost_;
    completedShown_ = completed;
    failedShown_ = failed;
}

}  // namespace app
