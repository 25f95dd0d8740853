// The bot mode (`--bot`): plays the game by itself with BotPlayer's hands, watches every frame for
// error log lines and broken rules (BotInvariants), times each frame, and sums the run up in one
// line. A soak run is `ironshift --headless --bot --seconds 40`; it exits non-zero on any problem.
#pragma once

#include "app/BotInvariants.h"
#include "app/BotPlayer.h"

#include <cstdint>
#include <string>

namespace app {

class Bot {
public:
    /// Starts watching the log; `seed` picks the bot's choices.
    explicit Bot(uint32_t seed);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Before the engine's frame: sets this frame's inputs.
    void BeforeFrame(double realSeconds);
    /// After it: `tickSeconds` is how long the frame took to simulate (and draw).
    void AfterFrame(double tickSeconds);
    /// True once something went wrong; the app stops the run then.
    bool failed() const { return !problem_.empty(); }
    /// "bot: 2 won, 1 lost, 3500 coins, 2400 frames, worst frame 38.1 ms (play 9.2 ms), ok".
    std::string Summary() const;

private:
    BotPlayer player_;
    BotInvariants checks_;
    std::string problem_;
    long frames_ = 0;
    double worstFrame_ = 0;      // seconds, scene loads included
    double worstPlayFrame_ = 0;  // seconds, frames in which no scene changed
    const void* lastScene_ = nullptr;
};

}  // namespace app
