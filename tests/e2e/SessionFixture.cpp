/*
 * Runs the game's real scenes frame by frame and plays them through taps, keys and stick values.
 * SetUp opens a fresh store, scripts the ads and registers the scenes; Relaunch repeats the part
 * of this that a restarted engine needs. A session then usually goes from StartNextLevelFromMenu
 * to StartPlay and on to FightUntilWon, which calls FightNearestEnemy again and again. Nearly
 * every wait goes through RunUntil, so limits are counted in frames and not in real time. Input
 * overrides stay set until cleared, so the methods that steer clear them when they finish.
 */
#include "SessionFixture.h"

#include "content/level/LevelScene.h"
#include "content/menu/MenuScene.h"
#include "content/splash/SplashScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/UiTesting.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/FlyingEnemy.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "packages/character/FollowCamera.h"
#include "support/CalendarClaimed.h"

#include <cmath>

namespace e2e {
namespace {

void RegisterGameScenes() {
    content::RegisterSplashScene();
    content::RegisterMenuScene();
    content::RegisterLevelScene();
}

void NoAds(const std::shared_ptr<ads::ScriptedAdNetwork>& net) {
    // No ad fills, so no full-screen ad ever covers what the player taps.
    net->SetAllFill(ads::ScriptedAdNetwork::Fill::NoFill);
    ads::AdSystem::Get().SetNetworks(net, net);
}

// The horizontal direction of `v` at length 1: (3, 7, 4) gives (0.6, 0, 0.8). A vector with almost
// no horizontal part gives zero, which avoids dividing by a length near 0.
eng::Vec3 Flat(eng::Vec3 v) {
    v.y = 0;
    const float len = glm::length(v);
    return len > 1e-4f ? v / len : eng::Vec3{0, 0, 0};
}

}  // namespace

// The base SetUp comes first, as the data folder is used right after it. The store is closed and
// opened again on that folder before today's reward is marked claimed, so the mark belongs to this
// test's progress.
void SessionTest::SetUp() {
    GameTest::SetUp();
    eng::PlayerPrefs::Close();
    eng::PlayerPrefs::Open(dataDir->path());
    game::test::MarkTodaysRewardClaimed();
    eng::Settings::Reset();
    eng::Network::SetOverride(true);
    eng::Time::timeScale = 1.0f;
    net = std::make_shared<ads::ScriptedAdNetwork>();
    NoAds(net);
    RegisterGameScenes();
}

// The engine may be absent here, so input is cleared only when there is one. The network override,
// settings and time scale are global and are put back for the next test.
void SessionTest::TearDown() {
    if (engine) eng::Input::ClearOverrides();
    net.reset();
    GameTest::TearDown();
    eng::Network::SetOverride(std::nullopt);
    eng::PlayerPrefs::Close();
    eng::Settings::Reset();
    eng::Time::timeScale = 1.0f;
}

// The store is closed before the engine restarts and opened again on the same folder, so progress
// carries over. Ads and scenes are then set up again for the new engine, with the same `net`
// object.
void SessionTest::Relaunch() {
    eng::PlayerPrefs::Close();
    Restart();
    eng::PlayerPrefs::Open(dataDir->path());
    NoAds(net);
    RegisterGameScenes();
}

// Counts 60 frames to a second and tests `done` before each tick and once after the last: 3
// seconds is at most 180 ticks and 181 tests. With 0 seconds it tests once and never ticks.
bool SessionTest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (done()) return true;
        Tick();
    }
    return done();
}

// A failed ASSERT returns from Tap only; the caller carries on unless it checks for it.
void SessionTest::Tap(const std::string& path) {
    ASSERT_TRUE(eng::ui::TapObject(path)) << path;
    Tick(2);
}

void SessionTest::PressKey(const std::string& key) {
    eng::Input::PressKey(key);
    Tick();
    eng::Input::ReleaseKey(key);
    Tick();
}

bool SessionTest::Active(const std::string& path) {
    const eng::GameObject* go = eng::GameObject::Find(path);
    return go && go->activeInHierarchy();
}

std::string SessionTest::SceneName() { return eng::SceneManager::GetActiveScene().name(); }

// Each panel is awaited before its button is tapped, since the tap before it is what brings it up.
// The last wait is for the level's manager, so none may be left over from an earlier level or it
// would end at once.
void SessionTest::StartNextLevelFromMenu() {
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 3.0));
    Tap("MainMenu/PlayButton");
    ASSERT_TRUE(RunUntil([] { return Active("PlayerSelectionPanel/NextButton"); }, 3.0));
    Tap("PlayerSelectionPanel/NextButton");
    ASSERT_TRUE(RunUntil([] { return Active("ModeSelection/SelectModeButton"); }, 3.0));
    Tap("ModeSelection/SelectModeButton");
    ASSERT_TRUE(RunUntil([] { return Active("LevelPanel/PlayLevelButton"); }, 3.0));
    Tap("LevelPanel/PlayLevelButton");
    ASSERT_TRUE(RunUntil([] { return game::MainManager::instance != nullptr; }, 20.0)) << "the level never loaded";
    Tick(3);
}

// Needs a loaded level, and returns false without one. True means more than a tap that landed: the
// objective window must also have closed two frames later.
bool SessionTest::StartPlay(double seconds) {
    game::MainManager* mm = game::MainManager::instance;
    if (!mm || !RunUntil([mm] { return mm->objectivePanel && mm->objectivePanel->activeInHierarchy(); }, seconds))
        return false;
    Tick(2);
    if (!eng::ui::TapObject("PanelCanvas/objectivePanel/Card/StartButton")) return false;
    Tick(2);
    return !mm->objectivePanel->activeInHierarchy();
}

bool SessionTest::PlayTutorial() {
    // Each hint waits for its control, then two seconds: fire, look right, move right.
    eng::Input::PressKey("left ctrl");
    RunFor(2.5);
    eng::Input::ReleaseKey("left ctrl");
    // 150 frames of 6 units turn the view for 2.5 seconds, like the two held controls, and so
    // outlast the hint's two seconds.
    for (int i = 0; i < 150; ++i) {
        eng::Input::InjectMouseMotion({6, 0});
        Tick();
    }
    eng::Input::SetAxisOverride("Horizontal", 1.0f);
    RunFor(2.5);
    eng::Input::ClearOverrides();
    // Both the scene's name and its manager are awaited, so the menu can be used as soon as this
    // returns true.
    return RunUntil([] { return SceneName() == "MAINMENU" && game::MainMenuManager::instance; }, 12.0);
}

bool SessionTest::IsGroundEnemy(const game::DamageManager& d) {
    return d.isEnemy && !d.GetComponent<game::FlyingEnemy>();
}

// Distance is the straight line, height included. Enemies that are dead or out of HP but still in
// the scene are passed over, and the result is nullptr when there is no robot yet.
eng::GameObject* SessionTest::NearestEnemy() {
    const game::TransformHandler* th = game::TransformHandler::instance;
    const eng::GameObject* robot = th ? th->Robot.get() : nullptr;
    if (!robot) return nullptr;
    eng::GameObject* best = nullptr;
    float bestDistance = 1e30f;
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        if (!IsGroundEnemy(*d) || d->isDead || d->HP <= 0) continue;
        const float dist = glm::length(d->transform().position() - robot->transform().position());
        if (dist < bestDistance) bestDistance = dist, best = &d->gameObject();
    }
    return best;
}

bool SessionTest::FightNearestEnemy(double seconds) {
    game::MainManager* mm = game::MainManager::instance;
    game::TransformHandler* th = game::TransformHandler::instance;
    eng::GameObject* first = NearestEnemy();
    if (!mm || !th || !th->Robot || !first) return false;
    // Held as a Ref and tested before each use in `alive`, so an enemy that is destroyed on its
    // fall counts as beaten.
    eng::Ref<eng::GameObject> enemy = *first;
    auto alive = [&] {
        const auto* d = enemy ? enemy->GetComponent<game::DamageManager>() : nullptr;
        return d && !d->isDead && d->HP > 0;
    };
    const std::vector<eng::Ref<eng::GameObject>>* groups[] = {&mm->powerBtns_Player1, &mm->powerBtns_Player2,
                                                               &mm->powerBtns_Player3, &mm->powerBtns_Player4,
                                                               &mm->powerBtns_Player5};
    // The selected player's index must be 0 to 4, one for each group above.
    const auto& powers = *groups[game::PlayerSelection::selectedPlayerIndex];
    int used = 0, sidestep = 0, tries = 0;
    float lastDistance = 1e30f;
    // `frame` is the time budget at 60 to a second, and it is also moved on by hand below while a
    // power plays out.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && alive(); ++frame) {
        if (mm->isFailed || !th->Robot->activeInHierarchy()) break;
        const eng::Transform* cam = th->robotCam ? th->robotCam->cameraTransform() : nullptr;
        const eng::Vec3 to = enemy->transform().position() - th->Robot->transform().position();
        const float distance = std::sqrt(to.x * to.x + to.z * to.z);
        // Without a camera the stick can't be aimed, so the powers are then used at any distance.
        if (distance > 6.0f && cam) {
            // A player who stops against a planter or a post steps sideways, then walks on.
            if (frame % 60 == 59) {
                // Less than 0.8 gained in a second means the robot is stuck, and it sidesteps for
                // 40 frames. The huge starting `lastDistance` keeps the first test from firing.
                if (lastDistance - distance < 0.8f) sidestep = 40, ++tries;
                lastDistance = distance;
            }
            eng::Vec3 dir = Flat(to);
            if (sidestep > 0) {
                --sidestep;
                // A quarter turn, with the side switching on each try: heading (0, 0, 1) becomes
                // (1, 0, 0) on the first and (-1, 0, 0) on the second.
                dir = eng::Vec3{dir.z, 0, -dir.x} * (tries % 2 ? 1.0f : -1.0f);
            }
            // The stick is read against the camera, as a player's thumb is.
            eng::Input::SetAxisOverride("Horizontal", glm::dot(dir, Flat(cam->right())));
            // Heading straight along the camera's view gives Vertical 1 and Horizontal 0.
            eng::Input::SetAxisOverride("Vertical", glm::dot(dir, Flat(cam->forward())));
            Tick();
            continue;
        }
        eng::Input::ClearOverrides();
        // Close enough: the powers shown, in turn, one by key and the next by a tap.
        const eng::GameObject* button = powers.empty() ? nullptr : powers[used % powers.size()].get();
        if (!button || !button->activeInHierarchy()) return false;
        // Keys count from 1. With three powers the order is key 1, tap the second, key 3, tap the
        // first, key 2, so in time each is used both ways.
        if (used % 2 == 0) PressKey(std::to_string(used % powers.size() + 1));
        else if (!eng::ui::TapObject(*button, 1)) return false;
        ++used;
        RunFor(3.5);  // the power plays out and what it threw lands
        // Charges the 3.5 seconds just run, 210 frames, to the budget.
        frame += 210;
    }
    // Lets go of the stick, which would otherwise keep steering after the fight.
    eng::Input::ClearOverrides();
    return !alive();
}

// Time is read from the unscaled clock, so each fight costs what it really took. When a fight
// fails, one tick is run so that the clock moves even with no enemy in reach; without it the loop
// could spin for ever. The completion screen then has 8 more seconds to show.
bool SessionTest::FightUntilWon(double seconds) {
    game::MainManager* mm = game::MainManager::instance;
    for (double spent = 0; spent < seconds && mm && !mm->isPlayed && !mm->isFailed;) {
        const double before = eng::Time::unscaledTime;
        if (!FightNearestEnemy(20.0)) Tick();
        spent += eng::Time::unscaledTime - before;
    }
    return RunUntil([mm] { return mm->CompletedPanel && mm->CompletedPanel->activeInHierarchy(); }, 8.0);
}

}  // namespace e2e
