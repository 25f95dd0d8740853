// `--script FILE`: a small timed list of inputs that drives the game for bots and soak runs.
// One command a line, at a time in seconds since the start of the run:
//
//   # comments and blank lines are skipped
//   1.5  tap MainMenu/PlayButton     tap a button by its object path (as drawn, if not covered)
//   8    axis Vertical 1             hold an input axis at a value in -1..1 until changed
//   8    press space                 hold a key (names as SDL spells them: space, left ctrl, w)
//   9    release space               let it go
//   9    mouse 40 0                  move the mouse by pixels once
//   12   clear                       let go of every key and axis
//   60   quit                        end the run
//
// Times never go back. A bad line stops the game before it starts, naming the file and line.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptStep {
    enum class Kind { Tap, Axis, Press, Release, Mouse, Clear, Quit };
    double at = 0;     ///< seconds since the start of the run
    Kind kind = Kind::Tap;
    std::string name;  ///< the object path, axis or key
    float x = 0, y = 0;  ///< the axis value, or the mouse motion
    int line = 0;      ///< where it came from, for messages
};

struct ScriptParse {
    std::vector<ScriptStep> steps;
    std::string error;  ///< "FILE:LINE: what is wrong"; empty when every line was good
};

/// Reads script text; `fileName` only labels the messages.
ScriptParse ParseInputScript(std::string_view text, std::string_view fileName);
/// Reads a script file (an unreadable file is an error too).
ScriptParse LoadInputScript(const std::filesystem::path& file);
/// The command list for --help.
std::string InputScriptHelp();

/// Plays a parsed script into Input and the UI taps, one frame at a time.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptStep> steps);
    /// Runs every step due by `elapsed` seconds; call before the frame that should see them.
    void BeforeFrame(double elapsed);
    /// True once a `quit` step ran.
    bool quitRequested() const { return quit_; }
    /// True when every step has run.
    bool finished() const { return next_ >= steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    bool quit_ = false;
    std::set<std::string> held_;  // keys pressed and not yet released, for `clear`
};

}  // namespace app
