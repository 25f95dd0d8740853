// The bot's hands: looks at what the screen shows each frame and plays like a new player would —
// taps through the menu to a mode and a level (unlocking the mode first with coins, diamonds or
// videos where it must), closes result panels, and plays what the mode hands it: the robot walks
// up to the enemy robots and uses its powers, the spaceship hunts the level's jets, the
// helicopter the robots below, and the highway car weaves through traffic to the results. Every
// action goes through Input and the UI taps, exactly the way a player's fingers and keys do.
#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class DamageManager;
}

namespace app {

class BotPlayer {
public:
    /// Same seed, same choices (given the same frames). With `mode` the bot opens that mode every
    /// time it reaches the mode cards; without, it tours them: the next mode after each visit.
    explicit BotPlayer(uint32_t seed, std::optional<int> mode = std::nullopt);

    /// Sets this frame's inputs from what the scene shows; `realSeconds` is the frame's length.
    void Act(double realSeconds);
    /// Lets go of every key and axis (scene changes, the end of a run).
    void ReleaseAll();

    /// Taps made so far (menu and level panels, transform and power buttons).
    int taps() const { return taps_; }
    /// The screen the bot thinks it is on: "splash", "menu", "level", "race".
    const std::string& screen() const { return screen_; }
    /// Highway runs that reached their results screen.
    int racesFinished() const { return races_; }
    /// The mode the bot goes for at the mode cards now.
    int wantedMode() const { return wantMode_; }

private:
    // BotPlayer.cpp: what is on screen, taps and keys.
    eng::GameObject* Widget(std::string_view path);
    bool Shown(std::string_view path);
    bool TapIfShown(std::string_view path);
    bool Tap(eng::GameObject& widget);
    void Hold(std::string_view key, bool down);
    void HoldOnly(const std::set<std::string, std::less<>>& keys);
    float Chance();
    // BotMenu.cpp: the menu, from the main screen to the level's PLAY.
    void ActInMenu();
    void ActOnModeCards();
    void NextModeOfTour();
    // BotLevel.cpp: the level's panels, the robot and the ground vehicles.
    void ActInLevel(double dt);
    void PlayRobot(double dt);
    void PlayVehicle(double dt);
    void FindTarget(bool onFootOnly);
    // BotFlight.cpp: the spaceship after the jets, the helicopter after the robots.
    void PlayAir(double dt);
    // BotRace.cpp: the highway run and its results.
    void ActInRace(double dt);

    std::mt19937 rng_;
    std::optional<int> fixedMode_;
    int wantMode_ = 0;           // the mode the bot goes for at the mode cards
    int visitsOfMode_ = 0;       // results seen (levels, runs) in the wanted mode since it was picked
    std::string screen_ = "splash";
    const void* scene_ = nullptr;  // the scene the widget cache belongs to
    double wait_ = 0.5;          // seconds until the next tap may land
    double resultShown_ = 0;     // seconds the current result panel has been up
    double formTime_ = 0;        // seconds in the current form
    double retarget_ = 0;        // seconds until the nearest enemy is looked up again
    double nextJump_ = 3, nextPower_ = 6, nextPause_ = 25, nextLook_ = 0;
    double busyFor_ = 0;         // seconds the robot has said a power is playing
    double stuckFor_ = 0;        // seconds the body has hardly moved while it means to
    eng::Vec3 lastAt_{0, 0, 0};
    eng::Vec3 waypoint_{0, 0, 0};  // the next corner of the walk to the target
    bool hasWaypoint_ = false;
    float lookSpeed_ = 0;        // pixels a frame the mouse moves sideways
    bool firing_ = false;
    int lastForm_ = -1;          // the player's form last frame; a new form starts with hands free
    bool playedHere_ = false;    // a level or run was played since the menu was last shown
    int characterTaps_ = 0;      // taps on the character screen this visit
    int refusedBuys_ = 0;        // unlocks the balance did not cover this visit
    int taps_ = 0;
    int races_ = 0;
    bool resultsCounted_ = false;
    eng::Ref<eng::GameObject> target_;
    std::vector<eng::Ref<game::DamageManager>> enemies_;  // the scene's enemies at the last look
    double enemiesFor_ = 0;       // seconds (of lookups, half a second each) until the next look
    const void* enemiesScene_ = nullptr;
    std::set<std::string, std::less<>> heldKeys_;
    struct Looked {
        eng::Ref<eng::GameObject> object;
        long retryFrame = 0;  // a path not found is looked for again from this frame on
    };
    std::map<std::string, Looked, std::less<>> widgets_;
    long frame_ = 0;
};

}  // namespace app
