/*
 * Plays the game through its input layer: each helper turns a goal into key names or button paths,
 * sends them, and lets frames pass with the base fixture's Tick, RunFor or RunUntil. The walking
 * and fighting helpers get their keys from WalkKeysToward and pass them to HoldOnly, which keeps
 * the pressed keys in held_. The menu helpers work in order: menu, level, then START, each relying
 * on the state the one before it waited for. The fights add to powersUsed, which carries over from
 * one fight to the next.
 */
#include "RealInputSession.h"

#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/combat/PowersHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/character/FollowCamera.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace e2e {

using game::MainManager;
using game::TransformHandler;

// Drops the height and scales to length one, so {3, 7, 4} becomes {0.6, 0, 0.8}. A vector with
// almost no ground length gives zero instead of a division by zero, and its dot products are then
// 0, which presses no walking key.
eng::Vec3 RealSessionTest::Flat(eng::Vec3 v) {
    v.y = 0;
    const float len = glm::length(v);
    return len > 1e-4f ? v / len : eng::Vec3{0, 0, 0};
}

float RealSessionTest::FlatDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

void RealSessionTest::TearDown() {
    // Keys are let go while the engine still exists, so this must come before the base teardown.
    if (engine) HoldOnly({});
    RealInputTest::TearDown();
}

void RealSessionTest::OpenMenuAsReturningPlayer() {
    // Must be stored before the splash loads, because a first launch goes to the tutorial instead
    // and the wait for the play button would run out.
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 10.0)) << "the menu never showed";
    RunFor(0.5);
}

void RealSessionTest::ClickIntoNextLevel() {
    for (const char* path : {"MainMenu/PlayButton", "PlayerSelectionPanel/NextButton", "ModeSelection/SelectModeButton",
                             "LevelPanel/PlayLevelButton"}) {
        // Each click brings up the next button, so every path gets its own wait. A failed
        // assertion leaves this function at once, and callers must check for it before they go on.
        ASSERT_TRUE(RunUntil([path] { return Active(path); }, 5.0)) << path << " never showed";
        RunFor(0.3);
        ASSERT_TRUE(Click(path));
    }
    ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 30.0)) << "the level never loaded";
}

void RealSessionTest::OpenLevelAtTheLanding() {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    // Set before the scene loads. Neither this flag nor the drawing switch is put back here.
    content::skipLevelOpening = true;
    SetDrawing(false);
    eng::SceneManager::LoadScene("GamePlayBackUp");
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 20.0));
    RunFor(0.3);
    ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 3.0));
}

void RealSessionTest::ClickStartAfterLanding(double seconds) {
    MainManager* mm = MainManager::instance;
    ASSERT_TRUE(mm);
    // The null test matters here because the later wait reads the same panel without one. The
    // manager itself is read once, so the level must be up before the call.
    ASSERT_TRUE(RunUntil([mm] { return mm->objectivePanel && mm->objectivePanel->activeInHierarchy(); }, seconds))
        << "the objective window never showed";
    RunFor(0.5);
    ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    ASSERT_TRUE(RunUntil([mm] { return !mm->objectivePanel->activeInHierarchy(); }, 1.0)) << "START did not close it";
}

void RealSessionTest::ReachPlay() {
    // A fatal assertion returns only from the helper it is in, so each step is wrapped to stop
    // this function too.
    ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
    ASSERT_NO_FATAL_FAILURE(ClickIntoNextLevel());
    ASSERT_NO_FATAL_FAILURE(ClickStartAfterLanding());
}

void RealSessionTest::HoldOnly(const std::set<std::string>& keys) {
    // Releases come before presses, and a key in both sets is left untouched. With w and a held
    // and w and d wanted, a goes up, d goes down and w stays down without a new press.
    for (auto it = held_.begin(); it != held_.end();) {
        if (keys.count(*it)) {
            ++it;
            continue;
        }
        KeyUp(*it);
        it = held_.erase(it);
    }
    for (const std::string& k : keys)
        if (held_.insert(k).second) KeyDown(k);
}

std::set<std::string> RealSessionTest::WalkKeysToward(eng::Vec3 target) {
    const TransformHandler* th = TransformHandler::instance;
    const eng::Transform* cam = th && th->robotCam ? th->robotCam->cameraTransform() : nullptr;
    if (!cam || !th->Robot) return {};
    const eng::Vec3 dir = Flat(target - th->Robot->transform().position());
    // Both vectors have length one, so these are the cosine and sine of the angle off the camera's
    // heading. A target 30 degrees to the right gives about 0.87 and 0.5, so w and d; at 10
    // degrees the 0.17 to the right is too small and only w is held.
    const float ahead = glm::dot(dir, Flat(cam->forward())), right = glm::dot(dir, Flat(cam->right()));
    constexpr float kSin22 = 0.38f;
    std::set<std::string> keys;
    if (ahead > kSin22) keys.insert("w");
    if (ahead < -kSin22) keys.insert("s");
    if (right > kSin22) keys.insert("d");
    if (right < -kSin22) keys.insert("a");
    return keys;
}

std::set<std::string> RealSessionTest::SteerKeysToward(eng::Vec3 from, eng::Vec3 forward, eng::Vec3 goal) {
    const eng::Vec3 f = Flat(forward), to = Flat(goal - from);
    // 0.985 is the cosine of about 10 degrees. A goal straight behind, or at the vehicle's own
    // position, is not caught here: its side value is 0 and the answer is a.
    if (glm::dot(f, to) > 0.985f) return {};
    const float side = f.z * to.x - f.x * to.z;  // > 0: the goal is to the right (y up)
    return {side > 0 ? "d" : "a"};
}

bool RealSessionTest::RunTo(eng::Vec3 target, const std::function<bool()>& done, double seconds) {
    // Time is counted as 60 frames a second. The condition is tested before each frame, so one
    // that already holds presses nothing.
    for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) {
        std::set<std::string> keys = WalkKeysToward(target);
        if (!keys.empty()) keys.insert("left shift");
        HoldOnly(keys);
        Tick();
    }
    HoldOnly({});
    return done();
}

void RealSessionTest::SwitchTo(const std::string& key, game::playerstate form) {
    TransformHandler* th = TransformHandler::instance;
    ASSERT_TRUE(th);
    PressKey(key);
    // The driving controls show at the end of a switch to a ground vehicle; the robot's at the
    // end of a switch back.
    const bool vehicle = form != game::playerstate::robot;
    ASSERT_TRUE(RunUntil(
        [th, form, vehicle] {
            // Every form but the robot waits for carCanvas, the bus included, so the canvas alone
            // cannot tell which vehicle is out and currentState must match as well.
            const eng::GameObject* canvas = vehicle ? th->carCanvas.get() : th->robotCanvas.get();
            return th->currentState == form && canvas && canvas->activeInHierarchy();
        },
        6.0))
        << key << " did not complete the switch";
    RunFor(0.5);
}

eng::GameObject* RealSessionTest::NearestEnemyTo(eng::Vec3 at) {
    return NearestEnemyTo(at, [](const game::DamageManager& d) { return IsGroundEnemy(d); });
}

eng::GameObject* RealSessionTest::NearestEnemyTo(eng::Vec3 at, const TargetTest& isTarget) {
    eng::GameObject* best = nullptr;
    float bestDistance = 1e30f;
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        // The filter runs before the distance, so a closer target that is dead, out of HP or
        // inactive never hides a standing one. Height is ignored, and of two at equal distance the
        // first found wins.
        if (!isTarget(*d) || d->isDead || d->HP <= 0 || !d->gameObject().activeInHierarchy()) continue;
        const float dist = FlatDistance(d->transform().position(), at);
        if (dist < bestDistance) bestDistance = dist, best = &d->gameObject();
    }
    return best;
}

bool RealSessionTest::FightNearestByHand(double seconds) {
    return FightNearestByHand(seconds, [](const game::DamageManager& d) { return IsGroundEnemy(d); });
}

bool RealSessionTest::FightNearestByHand(double seconds, const TargetTest& isTarget) {
    MainManager* mm = MainManager::instance;
    TransformHandler* th = TransformHandler::instance;
    if (!mm || !th || !th->Robot) return false;
    eng::GameObject* first = NearestEnemyTo(th->Robot->transform().position(), isTarget);
    if (!first) return false;
    eng::Ref<eng::GameObject> enemy = *first;
    // The target is picked once and kept for the whole fight. If its object or its DamageManager
    // is gone, it counts as fallen and the fight returns true.
    auto alive = [&] {
        const auto* d = enemy ? enemy->GetComponent<game::DamageManager>() : nullptr;
        return d && !d->isDead && d->HP > 0;
    };
    const std::vector<eng::Ref<eng::GameObject>>* groups[] = {&mm->powerBtns_Player1, &mm->powerBtns_Player2,
                                                               &mm->powerBtns_Player3, &mm->powerBtns_Player4,
                                                               &mm->powerBtns_Player5};
    // The index is clamped to the five groups, so it cannot read past the array.
    const auto& powers = *groups[std::clamp(game::PlayerSelection::selectedPlayerIndex, 0, 4)];
    if (powers.empty()) return false;
    const auto* handler = th->Robot->GetComponent<game::PowersHandler>();
    // One power costs 211 counts: 210 added below plus the loop's own step. With 25 s, or 1500
    // counts, and an enemy in reach throughout, powers begin at 0, 211 and so on up to 1477, eight
    // in all, and the last one plays out past the limit.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && alive(); ++frame) {
        if (mm->isFailed || mm->isPlayed || !th->Robot->activeInHierarchy()) break;
        // Beyond 6 m on the ground the robot only closes in, with the keys worked out again each
        // frame because both may move.
        if (FlatDistance(enemy->transform().position(), th->Robot->transform().position()) > 6.0f) {
            std::set<std::string> keys = WalkKeysToward(enemy->transform().position());
            if (sprintToTargets && !keys.empty()) keys.insert("left shift");
            HoldOnly(keys);
            Tick();
            continue;
        }
        HoldOnly({});
        const int used = powersUsed.total();
        // The running total picks both the power and the way to use it. With three powers: key 1,
        // click on the second, key 3, click on the first. An even number of powers ties each one
        // to the same way every time.
        const size_t which = static_cast<size_t>(used) % powers.size();
        const eng::GameObject* button = powers[which].get();
        if (!button || !button->activeInHierarchy()) return false;
        if (used % 2 == 0) {
            PressKey(std::to_string(which + 1));
            ++powersUsed.byKey;
        } else {
            if (!Click(*button)) return false;
            ++powersUsed.byClick;
        }
        // The power flags itself a frame or two after the press: watch for the flag while it plays
        // out, so a power that starts is counted whatever frame it starts on.
        const eng::Ref<game::PowersHandler> watched(const_cast<game::PowersHandler*>(handler));
        bool started = watched && watched->isPerformingPower;
        for (int f = 0; f < 210; ++f) {  // 3.5 s: the power plays out and what it threw lands
            Tick();
            started = started || (watched && watched->isPerformingPower);
        }
        if (started) ++powersUsed.started;
        frame += 210;
    }
    HoldOnly({});
    return !alive();
}

bool RealSessionTest::WalkUntil(const eng::Vec3& target, const std::function<bool()>& done, double seconds) {
    // Capturing by reference is fine because the other overload finishes before this one returns.
    return WalkUntil([target] { return target; }, done, seconds);
}

bool RealSessionTest::WalkUntil(const std::function<eng::Vec3()>& target, const std::function<bool()>& done, double seconds) {
    TransformHandler* th = TransformHandler::instance;
    if (!th || !th->Robot) return false;
    eng::GameObject& robot = *th->Robot;
    int frame = 0, sidestep = 0, tries = 0;
    float lastDistance = FlatDistance(target(), robot.transform().position());
    const bool ok = RunUntil(
        [&] {
            if (done()) return true;
            // An inactive robot does not end the walk: the keys are let go and the wait goes on
            // until it is back or the time is up.
            if (!robot.activeInHierarchy()) {
                HoldOnly({});
                return false;
            }
            // A board stand crossed on the way offers its ride: the walker declines it.
            for (const char* offer : {"SkateboardOffer", "HoverboardOffer"})
                if (eng::GameObject* panel = eng::GameObject::Find(offer))
                    if (eng::Transform* cancel = panel->transform().Find("Card/Cancel")) {
                        HoldOnly({});
                        Click(cancel->gameObject());
                        return false;
                    }
            const eng::Vec3 goal = target();
            std::set<std::string> keys = WalkKeysToward(goal);
            keys.insert("left shift");  // sprint
            // Progress is measured once every 60 walking frames. Going from 12.0 m to 11.5 m gains
            // only 0.5 m, under 0.8, so a 40-frame sidestep starts; a target moving away can set
            // it off too.
            if (++frame % 60 == 0) {
                const float d = FlatDistance(goal, robot.transform().position());
                if (lastDistance - d < 0.8f) sidestep = 40, ++tries;
                lastDistance = d;
            }
            if (sidestep > 0) {
                // Right, then left, then right again ...
                const char* side = tries % 2 ? "d" : "a";
                keys.erase(tries % 2 ? "a" : "d");
                keys.insert(side);
                // Space joins only on the first of the 40 frames, which makes one hop. The forward
                // or back key stays held, so the robot slides past the obstacle at an angle.
                if (sidestep-- == 40) keys.insert("space");
            }
            HoldOnly(keys);
            return false;
        },
        seconds);
    HoldOnly({});
    return ok;
}

std::string RealSessionTest::ShownTutorialHint() {
    MainManager* mm = MainManager::instance;
    if (!mm) return {};
    for (const auto& card : mm->TutorialObjects) {
        if (!card || !card->activeInHierarchy()) continue;
        // An active card without text is passed over and the search goes on to the next.
        if (const eng::Text* t = card->GetComponentInChildren<eng::Text>()) {
            std::string s = t->text;
            // The unsigned char parameter is needed because tolower is undefined for negative char
            // values other than EOF.
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return s;
        }
    }
    return {};
}

}  // namespace e2e
