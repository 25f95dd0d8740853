// The bot's hands: looks at what the screen shows each frame and plays like a new player would —
// taps through the menu to a level, closes result panels, and in the city walks toward the
// nearest enemy robot, looks around, fires, jumps, uses powers and drives now and then. Every
// action goes through Input and the UI taps, exactly the way a player's fingers and keys do.
#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace app {

class BotPlayer {
public:
    /// Same seed, same choices (given the same frames).
    explicit BotPlayer(uint32_t seed);

    /// Sets this frame's inputs from what the scene shows; `realSeconds` is the frame's length.
    void Act(double realSeconds);
    /// Lets go of every key and axis (scene changes, the end of a run).
    void ReleaseAll();

    /// Taps made so far (menu and level panels, transform and power buttons).
    int taps() const { return taps_; }
    /// The screen the bot thinks it is on: "splash", "menu", "level", "loading".
    const std::string& screen() const { return screen_; }

private:
    void ActInMenu();
    void ActInLevel(double dt);
    void PlayRobot(double dt);
    void PlayVehicle(double dt);
    bool TapIfShown(std::string_view path);
    bool Shown(std::string_view path) const;
    void Hold(std::string_view key, bool down);
    void FindTarget();
    float Chance();

    std::mt19937 rng_;
    std::string screen_ = "splash";
    double wait_ = 0.5;          // seconds until the next tap may land
    double resultShown_ = 0;     // seconds the current result panel has been up
    double formTime_ = 0;        // seconds in the current form
    double retarget_ = 0;        // seconds until the nearest enemy is looked up again
    double nextJump_ = 3, nextPower_ = 6, nextPause_ = 25, nextLook_ = 0;
    float lookSpeed_ = 0;        // pixels a frame the mouse moves sideways
    bool firing_ = false;
    int characterTaps_ = 0;      // taps on the character screen this visit
    int taps_ = 0;
    eng::Ref<eng::GameObject> target_;
    std::set<std::string, std::less<>> heldKeys_;
};

}  // namespace app
