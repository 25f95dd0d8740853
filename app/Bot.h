// The bot mode (`--bot`): plays the game by itself with BotPlayer's hands, watches every frame for
// error log lines and broken rules (BotInvariants), times each frame, and sums the run up in one
// line. A soak run is `ironshift --headless --bot --game-seconds 1800`; it exits non-zero on any
// problem. `--bot-mode N --bot-wins W` holds the bot to mode N and ends the run once it has won W
// levels (or finished W highway runs) of that mode.
#pragma once

#include "app/BotInvariants.h"
#include "app/BotPlayer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

class Bot {
public:
    /// Starts watching the log; `seed` picks the bot's choices; `mode` holds it to one mode (else
    /// it tours them all); `winsWanted` ends the run once that many wins of `mode` are in.
    explicit Bot(uint32_t seed, std::optional<int> mode = std::nullopt, std::optional<int> winsWanted = std::nullopt);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    /// Before the engine's frame: sets this frame's inputs.
    void BeforeFrame(double realSeconds);
    /// After it: `tickSeconds` is how long the frame took to simulate (and draw).
    void AfterFrame(double tickSeconds);
    /// True once something went wrong; the app stops the run then.
    bool failed() const { return !problem_.empty(); }
    /// True once the wins asked for are in; the app ends the run then.
    bool done() const { return winsWanted_ && Wins() >= *winsWanted_; }
    /// The run is over without the wins asked for: that counts as a failure too.
    void Finish();
    /// "bot: 2 won, 1 lost, 3500 coins, 2400 frames, worst frame 38.1 ms (play 9.2 ms), ok".
    std::string Summary() const;

private:
    /// Levels won in the bot's mode (highway runs finished, in mode 2); any mode's on a tour.
    int Wins() const;

    std::optional<int> mode_, winsWanted_;
    BotPlayer player_;
    BotInvariants checks_;
    std::string problem_;
    long frames_ = 0;
    double worstFrame_ = 0;      // seconds, scene loads included
    double worstPlayFrame_ = 0;  // seconds, frames in which no scene changed
    const void* lastScene_ = nullptr;
};

}  // namespace app
