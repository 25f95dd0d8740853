#include "app/BotPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTesting.h"
#include "game/GameModes.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "packages/highway/HighwayRacer.h"

#include <algorithm>

namespace app {
namespace {

using eng::Input;

// Seconds between two taps: long enough for a panel's opening to settle, as a person's would be.
constexpr double kTapGap = 0.45;
// The bot's fingers in the level; the mouse (pointer 0) would also turn the camera when it jumps.
constexpr int kFinger = 1;
// Frames before a path that was not found is looked for again (a panel made later, a new scene).
constexpr long kRetryFrames = 30;

}  // namespace

BotPlayer::BotPlayer(uint32_t seed, std::optional<int> mode) : rng_(seed), fixedMode_(mode) {
    if (fixedMode_) wantMode_ = *fixedMode_;
}

float BotPlayer::Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

eng::GameObject* BotPlayer::Widget(std::string_view path) {
    // Looking a path up walks the whole scene; the bot looks at a dozen paths a frame, so each
    // is found once per scene and kept by a reference that empties when its object goes.
    auto it = widgets_.find(path);
    if (it == widgets_.end()) it = widgets_.emplace(std::string(path), Looked{}).first;
    Looked& l = it->second;
    if (!l.object && frame_ >= l.retryFrame) {
        eng::GameObject* go = eng::ui::FindIncludingHidden(path);
        l.object = go ? eng::Ref<eng::GameObject>(*go) : eng::Ref<eng::GameObject>();
        l.retryFrame = frame_ + kRetryFrames;
    }
    return l.object.get();
}

bool BotPlayer::Shown(std::string_view path) {
    const eng::GameObject* go = Widget(path);
    return go && go->activeInHierarchy();
}

bool BotPlayer::Tap(eng::GameObject& widget) {
    if (wait_ > 0) return false;
    wait_ = kTapGap;
    eng::Vec2 centre;
    // Covered for now (a fade, a loading cover, a pop-up): look again shortly, as a person would.
    if (!eng::ui::WhyUnreachable(widget, centre).empty()) return false;
    if (!eng::ui::TapObject(widget, screen_ == "menu" ? 0 : kFinger)) return false;
    ++taps_;
    eng::Log::Debug("bot: {:.1f} s: tap {}", eng::Time::unscaledTime, widget.path());
    return true;
}

bool BotPlayer::TapIfShown(std::string_view path) {
    if (wait_ > 0) return false;
    eng::GameObject* go = Widget(path);
    return go && go->activeInHierarchy() && Tap(*go);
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

void BotPlayer::HoldOnly(const std::set<std::string, std::less<>>& keys) {
    for (auto it = heldKeys_.begin(); it != heldKeys_.end();) {
        if (keys.count(*it)) {
            ++it;
            continue;
        }
        Input::ReleaseKey(*it);
        it = heldKeys_.erase(it);
    }
    for (const std::string& key : keys) Hold(key, true);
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
    ++frame_;
    wait_ -= dt;
    std::string now = "splash";
    if (game::MainManager::instance) now = "level";
    else if (highway::HighwayRacer::instance) now = "race";
    else if (game::MainMenuManager::instance) now = "menu";
    const void* scene = &eng::SceneManager::GetActiveScene();
    if (scene != scene_ || now != screen_) {
        widgets_.clear();  // a new scene: none of the old objects are there any more
        scene_ = scene;
    }
    if (now != screen_) {
        ReleaseAll();
        target_ = {};
        characterTaps_ = 0;
        refusedBuys_ = 0;
        resultShown_ = 0;
        resultsCounted_ = false;
        wait_ = 1.0;  // let the new scene show its first panels
        if (now == "menu" && playedHere_) {
            playedHere_ = false;
            NextModeOfTour();
        }
        if (now == "level" || now == "race") playedHere_ = true;
        screen_ = now;
    }
    // A full-screen ad covers everything: watch it until it can be closed, then close it.
    if (Shown("DemoAds/FullScreen")) {
        if (screen_ != "menu") ReleaseAll();
        // A rewarded video offers Skip from the start; the bot watches it to the end for the reward.
        const eng::GameObject* label = Widget("DemoAds/FullScreen/CloseButton/Text");
        const eng::Text* text = label ? label->GetComponent<eng::Text>() : nullptr;
        if (!Shown("DemoAds/FullScreen/Progress") || !text || text->text != "Skip")
            TapIfShown("DemoAds/FullScreen/CloseButton");
        return;
    }
    // "Your reward is on its way...": a person waits for it before tapping on.
    if (Shown("RewardedDelayImage")) return;
    if (screen_ == "menu") ActInMenu();
    else if (screen_ == "level") ActInLevel(dt);
    else if (screen_ == "race") ActInRace(dt);
}

}  // namespace app
