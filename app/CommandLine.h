// The ironshift command line: what to run, for how long, where to keep data.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool bot = false;
    bool offline = false;
    bool verbose = false;  ///< debug-level lines reach the console and the log file
    bool fullscreen = false;
    bool showFps = false;                ///< the frame counter shows from the start
    std::optional<long> frames;          ///< stop after this many frames
    std::optional<double> seconds;       ///< stop after this much real time
    std::optional<double> gameSeconds;   ///< headless: stop after this much time on the fixed-step clock
    double frameStep = 1.0 / 60.0;       ///< headless: seconds of game clock per frame
    std::optional<int> botMode;          ///< the mode (0..8) the bot opens from the menu and plays
    std::optional<int> botWins;          ///< the bot's run ends once it has won this many levels
    std::string dataDir;                 ///< empty: the per-user folder
    std::string screenshot;              ///< PNG written from the last frame
    std::string scene;                   ///< scene to open first (default: the splash)
    std::string script;                  ///< input script for bots and soak runs
    std::optional<unsigned> seed;
    int width = 1280;
    int height = 720;
    std::vector<std::pair<std::string, std::string>> settings;  ///< --set key=value
};

struct ParseResult {
    Options options;
    std::string error;  ///< non-empty: print it with the usage and exit non-zero
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
