// The bot in the level scene: the objective window's START, the pause, result and rating
// panels, and the play itself by form. On foot it walks up to the nearest enemy on the ground,
// turns the camera after it, fires the mini gun and uses the character's power buttons once it
// is close; now and then it jumps, glances round or takes the car or the bus for a drive.
#include "app/BotPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UiTesting.h"
#include "game/GameModes.h"
#include "game/combat/PowersHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/FlyingEnemy.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/FollowCamera.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using eng::Input;
using game::MainManager;
using game::TransformHandler;

/// Flattens `v` onto the ground and makes it unit length; returns its flat length.
float Flat(eng::Vec3& v) {
    v.y = 0;
    const float len = glm::length(v);
    if (len > 1e-4f) v /= len;
    return len;
}

bool Showing(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

/// The power buttons of the character being played.
const std::vector<eng::Ref<eng::GameObject>>* PowerButtons(const MainManager& mm) {
    const std::vector<eng::Ref<eng::GameObject>>* sets[] = {&mm.powerBtns_Player1, &mm.powerBtns_Player2,
                                                             &mm.powerBtns_Player3, &mm.powerBtns_Player4,
                                                             &mm.powerBtns_Player5};
    const int c = game::PlayerSelection::selectedPlayerIndex;
    return c >= 0 && c < 5 ? sets[c] : nullptr;
}

}  // namespace

void BotPlayer::ActInLevel(double dt) {
    MainManager& mm = *MainManager::instance;
    if (Showing(mm.loading)) return;

    const bool onResult = Showing(mm.CompletedPanel) || Showing(mm.failedPanel);
    if (onResult && resultShown_ == 0) ++visitsOfMode_;
    resultShown_ = onResult ? resultShown_ + dt : 0;
    if (onResult || Showing(mm.objectivePanel) || Showing(mm.pausePanel)) ReleaseAll();

    // The sky dive: the plane's BOOST as soon as it shows, the hoverboard when the ground comes.
    if (Shown("AirplaneCanvas")) {
        ReleaseAll();
        if (!TapIfShown("AirplaneCanvas/BoostButton")) TapIfShown("AirplaneCanvas/HoverboardButton");
        return;
    }
    if (Showing(mm.rateUsPanel)) {
        TapIfShown("PanelCanvas/rateUsPanel/Card/Later");
        return;
    }
    if (Showing(mm.CompletedPanel)) {
        if (resultShown_ < 1.5) return;  // a person reads the reward first
        // Held to one mode the bot plays on; on a tour it goes home after a level or two of a mode.
        const bool goOn = fixedMode_ ? Chance() < 0.9f : visitsOfMode_ < 2 && Chance() < 0.3f;
        const bool next = Showing(mm.nextButton) && goOn;
        TapIfShown(next ? "PanelCanvas/CompletedPanel/Card/Next" : "PanelCanvas/CompletedPanel/Card/Home");
        return;
    }
    if (Showing(mm.failedPanel)) {
        if (resultShown_ < 1.0) return;
        const bool again = (fixedMode_ || visitsOfMode_ < 3) && Chance() < 0.7f;
        TapIfShown(again ? "PanelCanvas/failedPanel/Card/Restart" : "PanelCanvas/failedPanel/Card/Home");
        return;
    }
    if (Showing(mm.pausePanel)) {
        // Held to one mode the bot plays its level through; on a tour it restarts one now and then.
        const bool restart = !fixedMode_ && Chance() < 0.15f;
        TapIfShown(restart ? "PanelCanvas/pausePanel/Card/Restart" : "PanelCanvas/pausePanel/Card/Resume");
        return;
    }
    if (Showing(mm.objectivePanel)) {
        TapIfShown("PanelCanvas/objectivePanel/Card/StartButton");
        return;
    }
    if (mm.isPlayed || mm.isFailed || mm.isWon) {  // celebrating or going down: hands off
        ReleaseAll();
        return;
    }

    nextPause_ -= dt;
    if (nextPause_ <= 0 && wait_ <= 0) {
        nextPause_ = fixedMode_ ? 90 + 60 * Chance() : 30 + 30 * Chance();
        if (TapIfShown("HudCanvas/PauseButton")) {
            ReleaseAll();
            return;
        }
    }

    TransformHandler* th = TransformHandler::instance;
    formTime_ += dt;
    using game::playerstate;
    const playerstate form = th ? th->currentState : playerstate::robot;
    if (static_cast<int>(form) != lastForm_) {
        ReleaseAll();
        lastForm_ = static_cast<int>(form);
    }
    if (form == playerstate::robot) PlayRobot(dt);
    else if (form == playerstate::car || form == playerstate::bus) PlayVehicle(dt);
    else PlayAir(dt);
}

void BotPlayer::FindTarget(bool onFootOnly) {
    const TransformHandler* th = TransformHandler::instance;
    const eng::GameObject* body = th ? th->BodyOf(th->currentState) : nullptr;
    target_ = {};
    if (!body) return;
    const eng::Vec3 at = body->transform().position();
    // Every killable object of the scene, looked up now and then: walking the whole scene for
    // them twice a second would cost more than the bot's every other look.
    enemiesFor_ -= 0.5;
    if (enemiesFor_ <= 0 || enemiesScene_ != scene_) {
        enemies_.clear();
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>())
            if (d->isEnemy) enemies_.emplace_back(d);
        enemiesFor_ = 2.0;
        enemiesScene_ = scene_;
    }
    float best = 1e30f;
    for (const eng::Ref<game::DamageManager>& ref : enemies_) {
        game::DamageManager* d = ref.get();
        if (!d || !d->isEnemy || d->isDead || d->HP <= 0 || !d->gameObject().activeInHierarchy()) continue;
        // The dragons overhead are out of a walker's reach.
        if (onFootOnly && d->GetComponent<game::FlyingEnemy>()) continue;
        eng::Vec3 to = d->transform().position() - at;
        const float dist = Flat(to);
        if (dist < best) {
            best = dist;
            target_ = d->gameObject();
        }
    }
}

void BotPlayer::PlayRobot(double dt) {
    MainManager& mm = *MainManager::instance;
    TransformHandler* th = TransformHandler::instance;
    eng::GameObject* robot = mm.Robot ? mm.Robot.get() : nullptr;
    if (!robot || !robot->activeInHierarchy()) {
        ReleaseAll();
        return;
    }
    retarget_ -= dt;
    if (retarget_ <= 0 || !target_ || !target_->activeInHierarchy()) {
        FindTarget(true);
        retarget_ = 0.5;
        // The way there along the streets, as a player who knows the city walks it: the next
        // corner of the walkable mesh's path, not straight through a building.
        hasWaypoint_ = false;
        eng::NavMeshHit from, to;
        eng::NavMeshPath path;
        if (target_ && eng::NavMesh::SamplePosition(robot->transform().position(), 4.0f, from) &&
            eng::NavMesh::SamplePosition(target_->transform().position(), 6.0f, to) &&
            eng::NavMesh::CalculatePath(from.position, to.position, path) && path.corners.size() > 2) {
            waypoint_ = path.corners[1];
            eng::Vec3 left = waypoint_ - robot->transform().position();
            if (Flat(left) < 2.0f) waypoint_ = path.corners[2];
            hasWaypoint_ = true;
        }
    }
    // A power plays for a few seconds. The flag can outlive it (a power cut short by a switch to
    // the car never sends its end), so past that the bot plays on as a player would.
    const game::PowersHandler* powers = robot->GetComponent<game::PowersHandler>();
    busyFor_ = powers && powers->isPerformingPower ? busyFor_ + dt : 0;
    const bool busy = busyFor_ > 0 && busyFor_ < 4.0;

    // Walk where the nearest enemy is, relative to the camera, with a little wobble.
    float h = std::uniform_real_distribution<float>(-0.3f, 0.3f)(rng_);
    float v = 0.6f + 0.4f * Chance();
    float turn = 0;
    float distance = 1e9f;
    const character::FollowCamera* follow = th && th->robotCam ? th->robotCam.get() : nullptr;
    const eng::Transform* cam = follow ? follow->cameraTransform() : nullptr;
    if (target_ && cam) {
        eng::Vec3 to = target_->transform().position() - robot->transform().position();
        distance = Flat(to);
        if (hasWaypoint_ && distance > 8.0f) {
            to = waypoint_ - robot->transform().position();
            Flat(to);
        }
        eng::Vec3 forward = cam->forward(), right = cam->right();
        Flat(forward);
        Flat(right);
        h = glm::dot(to, right) + h * 0.3f;
        v = glm::dot(to, forward);
        turn = std::clamp(h, -1.0f, 1.0f);  // swing the camera round after the target
        if (distance < 4.0f) v *= 0.2f, h *= 0.2f;
    }
    if (busy) h = v = 0;  // a power plays out where it started

    // Stuck against a wall or a planter while walking: jump and side-step for a moment.
    const eng::Vec3 at = robot->transform().position();
    eng::Vec3 moved = at - lastAt_;
    lastAt_ = at;
    const bool walking = std::fabs(v) > 0.3f || std::fabs(h) > 0.3f;
    stuckFor_ = walking && Flat(moved) < 0.02f ? stuckFor_ + dt : 0;
    if (stuckFor_ > 1.5) {
        h = Chance() < 0.5f ? -1.0f : 1.0f;
        nextJump_ = 0;
        if (stuckFor_ > 2.5) stuckFor_ = 0;
    }
    Input::SetAxisOverride("Horizontal", std::clamp(h, -1.0f, 1.0f));
    Input::SetAxisOverride("Vertical", std::clamp(v, -1.0f, 1.0f));
    // Far from the fight it runs there (Shift), as a player does.
    Hold("left shift", walking && distance > 12.0f && distance < 1e8f);
    if (frame_ % 300 == 0)
        eng::Log::Debug("bot: robot at {:.0f},{:.0f}, target {:.1f} m, h {:.2f} v {:.2f}, stuck {:.1f}", at.x, at.z, distance,
                        h, v, stuckFor_);

    // Mouse look: mostly after the target, sometimes a glance around.
    nextLook_ -= dt;
    if (nextLook_ <= 0) {
        nextLook_ = 0.6 + 1.5 * Chance();
        lookSpeed_ = Chance() < 0.25f ? std::uniform_real_distribution<float>(-12.0f, 12.0f)(rng_) : 0.0f;
    }
    const float look = lookSpeed_ != 0 && distance > 15.0f
                           ? lookSpeed_
                           : turn * 6.0f + (Showing(mm.TutorialLevel) ? 4.0f : 0.0f);
    Input::InjectMouseMotion({look, 0});

    // Fire in bursts near an enemy (and now and then anyway: the tutorial asks for it).
    const bool wantFire = distance < 14.0f ? Chance() < 0.9f : Chance() < 0.05f;
    if (wantFire != firing_ && Chance() < 0.2f) firing_ = wantFire;
    Hold("left ctrl", firing_);

    nextJump_ -= dt;
    Hold("space", nextJump_ <= 0 && nextJump_ > -0.1);
    if (nextJump_ <= -0.1) nextJump_ = 2 + 5 * Chance();

    // Powers: one of the character's buttons now and then, often once an enemy is in reach.
    nextPower_ -= dt;
    const bool close = distance < 6.0f;
    if (close) nextPower_ = std::min(nextPower_, 1.0);  // an enemy in reach: no long wait
    if (nextPower_ <= 0 && wait_ <= 0 && !busy) {
        nextPower_ = close ? 0.8 + 1.2 * Chance() : 3 + 5 * Chance();
        std::vector<eng::GameObject*> shown;
        if (const auto* set = PowerButtons(mm))
            for (const auto& b : *set)
                if (b && b->activeInHierarchy()) shown.push_back(b.get());
        if (!shown.empty() && (close || (distance < 25.0f && Chance() < 0.3f))) {
            eng::GameObject* pick = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng_)];
            Tap(*pick);
        }
    }

    // On a tour, a drive now and then far from enemies; held to one mode the bot keeps to the fight.
    if (!fixedMode_ && formTime_ > 12 && distance > 40.0f && wait_ <= 0 && Chance() < 0.005f) {
        const char* to = Chance() < 0.5f ? "RobotCanvas/Controls/ToCar" : "RobotCanvas/Controls/ToBus";
        if (TapIfShown(to)) {
            ReleaseAll();
            formTime_ = 0;
        }
    }
}

void BotPlayer::PlayVehicle(double dt) {
    TransformHandler& th = *TransformHandler::instance;
    Hold("left ctrl", false);
    Hold("space", false);
    eng::GameObject* body = th.BodyOf(th.currentState);
    if (!body || !body->activeInHierarchy()) return;  // the transformation effect is still playing
    retarget_ -= dt;
    if (retarget_ <= 0) {
        FindTarget(true);
        retarget_ = 0.5;
    }
    float steer = std::uniform_real_distribution<float>(-0.2f, 0.2f)(rng_);
    if (target_) {
        eng::Vec3 to = target_->transform().position() - body->transform().position();
        Flat(to);
        eng::Vec3 right = body->transform().right();
        Flat(right);
        steer = std::clamp(glm::dot(to, right) * 2.0f, -1.0f, 1.0f);
    }
    Input::SetAxisOverride("Horizontal", steer);
    Input::SetAxisOverride("Vertical", 0.7f + 0.3f * Chance());
    if (formTime_ > 4 + 6 * Chance() && wait_ <= 0 && TapIfShown("CarCanvas/ToRobot")) {
        ReleaseAll();
        formTime_ = 0;
    }
}

}  // namespace app
