/*
 * Turns what the scene shows into taps, key presses, axis values and mouse motion, one frame at a
 * time. Act works out the current screen, clears held inputs when it changes, deals with a
 * full-screen ad, then hands over to the menu or level code. The level code answers panels first
 * and plays as robot or vehicle after that. Taps share one countdown, wait_, which keeps them
 * apart whichever method makes them. Random choices come from one generator, so an added or
 * removed draw shifts a seed's later choices.
 */
#include "app/BotPlayer.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTesting.h"
#include "game/GameModes.h"
#include "game/enemies/DamageManager.h"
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

// Seconds between two taps: long enough for a panel's opening to settle, as a person's would be.
constexpr double kTapGap = 0.45;
// The bot's fingers in the level; the mouse (pointer 0) would also turn the camera when it jumps.
constexpr int kFinger = 1;

/// Pop-ups of the menu and how each one is closed, checked before anything else.
constexpr const char* kMenuPopUps[][2] = {
    {"PlayerSelectionPanel/PurchasedPanel", "PlayerSelectionPanel/PurchasedPanel/Box/OkButton"},
    {"PlayerSelectionPanel/InsufficientCoins", "PlayerSelectionPanel/InsufficientCoins/Box/OkButton"},
    {"PlayerSelectionPanel/InsufficientGems", "PlayerSelectionPanel/InsufficientGems/Box/OkButton"},
    {"PurchasedSuccessfully", "PurchasedSuccessfully/Box/OkButton"},
    {"InsufficientCash", "InsufficientCash/Box/OkButton"},
    {"SuccessPanelCoins", "SuccessPanelCoins/Box/OkButton"},
    {"SuccessPanelDiamonds", "SuccessPanelDiamonds/Box/OkButton"},
    {"FailedPanel", "FailedPanel/Box/OkButton"},
    {"VideoNotAvailablePanel", "VideoNotAvailablePanel/Box/OkButton"},
    {"UnlockHeliModePanel", "UnlockHeliModePanel/Box/NoButton"},
    {"UnlockAdvancedModePanel", "UnlockAdvancedModePanel/Box/NoButton"},
    {"DailyRewardsPanel", "DailyRewardsPanel/CloseButton"},
};

// Drops the height, scales to length 1 in place and returns the flat length from before: (3, 5, 4)
// becomes (0.6, 0, 0.8) and gives 5. A vector of almost no length is left unscaled, which avoids
// dividing by zero.
float Flat(eng::Vec3& v) {
    v.y = 0;
    const float len = glm::length(v);
    if (len > 1e-4f) v /= len;
    return len;
}

}  // namespace

BotPlayer::BotPlayer(uint32_t seed) : rng_(seed) {}

float BotPlayer::Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

bool BotPlayer::Shown(std::string_view path) const {
    const eng::GameObject* go = eng::GameObject::Find(path);
    return go && go->activeInHierarchy();
}

// True only when a tap went through, so callers can tie state changes to it. A hidden object
// starts no new wait, but a covered one does.
bool BotPlayer::TapIfShown(std::string_view path) {
    if (wait_ > 0 || !Shown(path)) return false;
    const int pointer = screen_ == "level" ? kFinger : 0;
    if (!eng::ui::TapObject(path, pointer)) {
        wait_ = kTapGap;  // covered for now (a fade, a loading cover): look again shortly
        return false;
    }
    wait_ = kTapGap;
    ++taps_;
    return true;
}

// Sends a press or release only when the state changes, so it can be called every frame with the
// wanted state. heldKeys_ is the record ReleaseAll works from.
void BotPlayer::Hold(std::string_view key, bool down) {
    const auto it = heldKeys_.find(key);
    if (down && it == heldKeys_.end()) {
        Input::PressKey(key);
        heldKeys_.emplace(key);
    } else if (!down && it != heldKeys_.end()) {
        Input::ReleaseKey(key);
        heldKeys_.erase(it);
    }
}

void BotPlayer::ReleaseAll() {
    for (const std::string& key : heldKeys_) Input::ReleaseKey(key);
    heldKeys_.clear();
    Input::ClearOverrides();
    // Cleared with the keys; otherwise the next PlayRobot could press fire again at once.
    firing_ = false;
    lookSpeed_ = 0;
}

void BotPlayer::Act(double dt) {
    wait_ -= dt;
    std::string now = "splash";
    if (MainManager::instance) now = "level";
    else if (game::MainMenuManager::instance) now = "menu";
    if (now != screen_) {
        ReleaseAll();
        target_ = {};
        characterTaps_ = 0;
        resultShown_ = 0;
        wait_ = 1.0;  // let the new scene show its first panels
        screen_ = now;
    }
    // A full-screen ad covers everything: watch it until it can be closed, then close it.
    if (Shown("DemoAds/FullScreen")) {
        // Keeps the robot from walking or firing on under the ad.
        if (screen_ == "level") ReleaseAll();
        TapIfShown("DemoAds/FullScreen/CloseButton");
        return;
    }
    if (screen_ == "menu") ActInMenu();
    else if (screen_ == "level") ActInLevel(dt);
}

void BotPlayer::ActInMenu() {
    if (Shown("Loading")) return;
    for (const auto& popUp : kMenuPopUps)
        if (Shown(popUp[0])) {
            TapIfShown(popUp[1]);
            // Returns even when the tap did not land, so the panels underneath are left alone
            // until the pop-up is gone.
            return;
        }
    // Screens stack in the menu: the one on top is checked first.
    if (Shown("LevelPanel")) {
        // The next level to play comes up selected.
        TapIfShown("LevelPanel/PlayLevelButton");
    } else if (Shown("ModeSelection")) {
        // Mode 0 is the city level mode this bot knows how to play.
        if (game::MainMenuManager::modeIndex != game::GameModes::LevelBased) TapIfShown("ModeSelection/ModeCard0");
        else TapIfShown("ModeSelection/SelectModeButton");
    } else if (Shown("PlayerSelectionPanel")) {
        // Nothing is rolled or counted while waiting, or the six tries would be used up within six
        // frames.
        if (wait_ > 0) return;
        // Look at a character or two, buy one when the price is there, then go on with one owned.
        const bool owned = Shown("PlayerSelectionPanel/NextButton");
        const bool buy = !owned && characterTaps_ < 6 && Chance() < 0.5f;
        // An owned character is taken 40% of the time on the first three tries and certainly from
        // the fourth. With an unowned one, tries 1 to 6 may buy; after that the bot goes left
        // until an owned one shows.
        if (owned && (characterTaps_ >= 3 || Chance() < 0.4f)) TapIfShown("PlayerSelectionPanel/NextButton");
        else if (buy && Shown("PlayerSelectionPanel/BuyByCoins")) TapIfShown("PlayerSelectionPanel/BuyByCoins");
        else if (characterTaps_ >= 6) TapIfShown("PlayerSelectionPanel/LeftButton");
        else TapIfShown("PlayerSelectionPanel/RightButton");
        ++characterTaps_;
    } else if (Shown("MainMenu")) {
        TapIfShown("MainMenu/PlayButton");
    }
}

// Expects MainManager to exist, which Act has checked. Panels are tested in a fixed order and end
// the frame, so the play code at the bottom runs only with none of them up.
void BotPlayer::ActInLevel(double dt) {
    MainManager& mm = *MainManager::instance;
    if (mm.loading && mm.loading->activeInHierarchy()) return;

    const bool onResult = (mm.CompletedPanel && mm.CompletedPanel->activeInHierarchy()) ||
                          (mm.failedPanel && mm.failedPanel->activeInHierarchy());
    resultShown_ = onResult ? resultShown_ + dt : 0;
    if (onResult || (mm.objectivePanel && mm.objectivePanel->activeInHierarchy()) ||
        (mm.pausePanel && mm.pausePanel->activeInHierarchy()))
        ReleaseAll();

    if (mm.rateUsPanel && mm.rateUsPanel->activeInHierarchy()) {
        TapIfShown("PanelCanvas/rateUsPanel/Card/Later");
        return;
    }
    if (mm.CompletedPanel && mm.CompletedPanel->activeInHierarchy()) {
        if (resultShown_ < 1.5) return;  // a person reads the reward first
        // Rolled again each frame until a tap lands, so just that frame's roll counts: 75% Next
        // where it shows, otherwise Home.
        const bool next = mm.nextButton && mm.nextButton->activeInHierarchy() && Chance() < 0.75f;
        TapIfShown(next ? "PanelCanvas/CompletedPanel/Card/Next" : "PanelCanvas/CompletedPanel/Card/Home");
        return;
    }
    if (mm.failedPanel && mm.failedPanel->activeInHierarchy()) {
        if (resultShown_ < 1.0) return;
        TapIfShown(Chance() < 0.7f ? "PanelCanvas/failedPanel/Card/Restart" : "PanelCanvas/failedPanel/Card/Home");
        return;
    }
    if (mm.pausePanel && mm.pausePanel->activeInHierarchy()) {
        const float roll = Chance();
        TapIfShown(roll < 0.85f ? "PanelCanvas/pausePanel/Card/Resume" : "PanelCanvas/pausePanel/Card/Restart");
        return;
    }
    if (mm.objectivePanel && mm.objectivePanel->activeInHierarchy()) {
        TapIfShown("PanelCanvas/objectivePanel/Card/StartButton");
        return;
    }
    if (mm.isPlayed || mm.isFailed) {  // celebrating or going down: hands off
        ReleaseAll();
        return;
    }

    nextPause_ -= dt;
    if (nextPause_ <= 0 && wait_ <= 0) {
        // Redrawn before the tap is tried, so a hidden pause button means another 20 to 40 s of
        // play.
        nextPause_ = 20 + 20 * Chance();
        if (TapIfShown("HudCanvas/PauseButton")) {
            ReleaseAll();
            return;
        }
    }

    TransformHandler* th = TransformHandler::instance;
    formTime_ += dt;
    // A missing TransformHandler goes to PlayRobot, which allows for null; PlayVehicle relies on
    // it being there.
    if (!th || th->currentState == game::playerstate::robot) PlayRobot(dt);
    else PlayVehicle(dt);
}

void BotPlayer::FindTarget() {
    const TransformHandler* th = TransformHandler::instance;
    const eng::GameObject* body = th ? th->BodyOf(th->currentState) : nullptr;
    // Without a body to measure from, the old target stays. Past this point it is cleared first,
    // so no living enemy means no target.
    if (!body) return;
    const eng::Vec3 at = body->transform().position();
    float best = 1e30f;
    target_ = {};
    for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
        if (!d->isEnemy || d->isDead || d->HP <= 0) continue;
        const float dist = glm::length(d->transform().position() - at);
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
    if (retarget_ <= 0 || !target_) {
        FindTarget();
        retarget_ = 0.5;
    }

    // Walk where the nearest enemy is, relative to the camera, with a little wobble.
    float h = std::uniform_real_distribution<float>(-0.3f, 0.3f)(rng_);
    float v = 0.6f + 0.4f * Chance();
    float turn = 0;
    // Far away by default: with no target there are no powers and little firing, but a drive is
    // allowed.
    float distance = 1e9f;
    const character::FollowCamera* follow = th && th->robotCam ? th->robotCam.get() : nullptr;
    const eng::Transform* cam = follow ? follow->cameraTransform() : nullptr;
    if (target_ && cam) {
        eng::Vec3 to = target_->transform().position() - robot->transform().position();
        distance = Flat(to);
        eng::Vec3 forward = cam->forward(), right = cam->right();
        Flat(forward);
        Flat(right);
        // The dot products split the direction into sideways and forward. An enemy straight ahead,
        // 4 units off or more, gives v = 1 and h between -0.09 and 0.09, the wobble alone.
        h = glm::dot(to, right) + h * 0.3f;
        v = glm::dot(to, forward);
        // Taken before the slowdown below, so the camera keeps turning at the full rate when the
        // enemy is near and the walking input shrinks to a fifth.
        turn = std::clamp(h, -1.0f, 1.0f);  // swing the camera round after the target
        if (distance < 4.0f) v *= 0.2f, h *= 0.2f;
    }
    Input::SetAxisOverride("Horizontal", std::clamp(h, -1.0f, 1.0f));
    Input::SetAxisOverride("Vertical", std::clamp(v, -1.0f, 1.0f));

    // Mouse look: mostly after the target, sometimes a glance around.
    nextLook_ -= dt;
    if (nextLook_ <= 0) {
        nextLook_ = 0.6 + 1.5 * Chance();
        lookSpeed_ = Chance() < 0.3f ? std::uniform_real_distribution<float>(-12.0f, 12.0f)(rng_) : 0.0f;
    }
    // A glance replaces the tracking while it lasts. Otherwise a target fully to the right (turn =
    // 1) gives 6 pixels a frame, or 10 while the tutorial level is active.
    const float look = lookSpeed_ != 0 ? lookSpeed_ : turn * 6.0f + (mm.TutorialLevel && mm.TutorialLevel->activeSelf() ? 4.0f : 0.0f);
    Input::InjectMouseMotion({look, 0});

    // Fire in bursts near an enemy (and now and then anyway: the tutorial asks for it).
    const bool wantFire = distance < 12.0f ? Chance() < 0.9f : Chance() < 0.05f;
    // The wish is rolled anew each frame; following it one time in five keeps the trigger from
    // flickering and makes bursts.
    if (wantFire != firing_ && Chance() < 0.2f) firing_ = wantFire;
    Hold("left ctrl", firing_);

    nextJump_ -= dt;
    // Held for the 0.1 s after the countdown reaches 0, about six frames at 60 a second, then
    // drawn again for 2 to 7 s.
    Hold("space", nextJump_ <= 0 && nextJump_ > -0.1);
    if (nextJump_ <= -0.1) nextJump_ = 2 + 5 * Chance();

    // Powers: the character's buttons that show right now, one of them now and then.
    nextPower_ -= dt;
    if (nextPower_ <= 0 && wait_ <= 0) {
        nextPower_ = 3 + 5 * Chance();
        const std::vector<eng::Ref<eng::GameObject>>* sets[] = {&mm.powerBtns_Player1, &mm.powerBtns_Player2,
                                                                 &mm.powerBtns_Player3, &mm.powerBtns_Player4,
                                                                 &mm.powerBtns_Player5};
        const int c = game::PlayerSelection::selectedPlayerIndex;
        std::vector<eng::GameObject*> shown;
        // An index outside 0 to 4 leaves the list empty, and the test below then keeps size() - 1
        // from wrapping round.
        if (c >= 0 && c < 5)
            for (const auto& b : *sets[c])
                if (b && b->activeInHierarchy()) shown.push_back(b.get());
        if (!shown.empty() && distance < 25.0f) {
            eng::GameObject* pick = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng_)];
            if (eng::ui::TapObject(*pick, kFinger)) ++taps_;
            wait_ = kTapGap;
        }
    }

    // A drive now and then, far from enemies.
    if (formTime_ > 12 && distance > 30.0f && wait_ <= 0 && Chance() < 0.01f) {
        const char* to = Chance() < 0.5f ? "RobotCanvas/Controls/ToCar" : "RobotCanvas/Controls/ToBus";
        if (TapIfShown(to)) {
            // Walking input must not carry over into the vehicle. The form's clock restarts on a
            // landed tap alone, so a missed one can be tried again soon.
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
        FindTarget();
        retarget_ = 0.5;
    }
    float steer = std::uniform_real_distribution<float>(-0.2f, 0.2f)(rng_);
    if (target_) {
        eng::Vec3 to = target_->transform().position() - body->transform().position();
        Flat(to);
        eng::Vec3 forward = body->transform().forward(), right = body->transform().right();
        Flat(forward);
        Flat(right);
        // The sideways part is doubled: 10 degrees off gives about 0.35, and 30 degrees already
        // gives full lock.
        steer = std::clamp(glm::dot(to, right) * 2.0f, -1.0f, 1.0f);
    }
    Input::SetAxisOverride("Horizontal", steer);
    Input::SetAxisOverride("Vertical", 0.7f + 0.3f * Chance());
    // The limit is redrawn each frame: no frame passes before 4 s, one in ten does at 4.6 s, and
    // all do from 10 s. The change back therefore tends to come nearer 4 s than 10.
    if (formTime_ > 4 + 6 * Chance() && wait_ <= 0 && TapIfShown("CarCanvas/ToRobot")) {
        ReleaseAll();
        formTime_ = 0;
    }
}

}  // namespace app
