/*
 * Reads a timed list of input commands and replays it into the engine's input and UI.
 * ParseInputScript cuts the text into lines and ParseLine checks each command and fills a
 * ScriptStep, so mistakes show up before playing starts. ScriptPlayer then walks the steps with
 * one index that moves forward, which relies on the parser refusing times that go back. A quit
 * step sets a flag that the owner of the player has to ask for.
 */
#include "app/InputScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTesting.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace app {
namespace {

// Returns a view into the caller's text, which must outlive it. Dropping '\r' lets scripts with
// Windows line endings parse the same way, since the file is read in binary.
std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The next space-separated word, taken off the front of `rest`.
std::string_view Word(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // What remains is trimmed, so callers can use rest.empty() to spot a missing or an extra word.
    // From "2.5 tap Menu/Play" the first call returns "2.5" and leaves "tap Menu/Play".
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

bool Number(std::string_view text, double& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan". A nan time would slip through both order checks in
    // ParseLine, since comparisons with it are false.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

constexpr int kFinger = 1;

// A new command needs a row here, a case in ParseLine and one in BeforeFrame. The unknown-command
// message and the help text spell the names out separately.
const std::pair<const char*, ScriptStep::Kind> kCommands[] = {
    {"tap", ScriptStep::Kind::Tap},         {"axis", ScriptStep::Kind::Axis},   {"press", ScriptStep::Kind::Press},
    {"release", ScriptStep::Kind::Release}, {"mouse", ScriptStep::Kind::Mouse}, {"clear", ScriptStep::Kind::Clear},
    {"quit", ScriptStep::Kind::Quit},
};

// Parses one non-empty, non-comment line; the error says what is wrong, without the place.
std::string ParseLine(std::string_view rest, double previous, ScriptStep& step) {
    const std::string_view time = Word(rest);
    if (!Number(time, step.at) || step.at < 0)
        return fmt::format("\"{}\" is not a time; a line starts with seconds since the start, e.g. \"2.5 tap MainMenu/PlayButton\"", time);
    // Equal times pass: two lines at 8 seconds fall due in the same frame and run in file order.
    if (step.at < previous) return fmt::format("time {} comes before the line above ({}); times never go back", step.at, previous);
    const std::string_view command = Word(rest);
    bool known = false;
    for (const auto& [name, kind] : kCommands)
        if (command == name) step.kind = kind, known = true;
    if (!known) return fmt::format("unknown command \"{}\" (tap, axis, press, release, mouse, clear, quit)", command);

    switch (step.kind) {
        case ScriptStep::Kind::Tap:
            if (rest.empty()) return "tap needs an object path, e.g. \"tap MainMenu/PlayButton\"";
            // Takes the whole remainder, so an object path may contain spaces. An axis name below
            // is a single word.
            step.name = rest;
            return "";
        case ScriptStep::Kind::Axis: {
            step.name = Word(rest);
            double value = 0;
            const std::string_view text = Word(rest);
            if (step.name.empty() || !Number(text, value) || !rest.empty())
                return "axis needs a name and a value, e.g. \"axis Vertical 1\"";
            if (value < -1 || value > 1) return fmt::format("axis value {} is outside -1..1", value);
            step.x = static_cast<float>(value);
            return "";
        }
        case ScriptStep::Kind::Press:
        case ScriptStep::Kind::Release:
            if (rest.empty()) return fmt::format("{} needs a key, e.g. \"{} space\"", command, command);
            // Checked while parsing, so a misspelt key stops the load and not a run halfway
            // through. The copy to std::string supplies the terminating zero that a view does not
            // promise.
            if (SDL_GetKeyFromName(std::string(rest).c_str()) == SDLK_UNKNOWN)
                return fmt::format("\"{}\" is not a key name (space, left ctrl, w, escape, f3 ...)", rest);
            step.name = rest;
            return "";
        case ScriptStep::Kind::Mouse: {
            double dx = 0, dy = 0;
            // The declarations run left to right, so a gets the first word and b the second.
            const std::string_view a = Word(rest), b = Word(rest);
            if (!Number(a, dx) || !Number(b, dy) || !rest.empty()) return "mouse needs two pixel numbers, e.g. \"mouse 40 0\"";
            step.x = static_cast<float>(dx);
            step.y = static_cast<float>(dy);
            return "";
        }
        case ScriptStep::Kind::Clear:
        case ScriptStep::Kind::Quit:
            if (!rest.empty()) return fmt::format("{} takes nothing after it", command);
            return "";
    }
    return "";
}

}  // namespace

ScriptParse ParseInputScript(std::string_view text, std::string_view fileName) {
    ScriptParse out;
    int number = 0;
    double previous = 0;
    // The number test lets empty text in once, where it counts as a blank line; the result is no
    // steps and no error.
    while (!text.empty() || number == 0) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        // A # starts a comment only at the front of a line. "8 clear # done" is an error, because
        // clear takes nothing after it.
        if (line.empty() || line.front() == '#') {
            if (text.empty()) break;
            continue;
        }
        ScriptStep step;
        step.line = number;
        if (std::string problem = ParseLine(line, previous, step); !problem.empty()) {
            out.error = fmt::format("{}:{}: {}", fileName, number, problem);
            // The steps read so far are dropped, so a failed parse does not hand back half a
            // script.
            out.steps.clear();
            return out;
        }
        previous = step.at;
        out.steps.push_back(std::move(step));
    }
    return out;
}

ScriptParse LoadInputScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return ScriptParse{{}, fmt::format("cannot read the script {}", file.string())};
    std::stringstream text;
    text << in.rdbuf();
    // The temporary string lives until the call returns. That is long enough, because steps hold
    // their names as strings and not as views.
    return ParseInputScript(text.str(), file.string());
}

std::string InputScriptHelp() {
    return "  script lines: SECONDS COMMAND ..., one a line, times never going back; # starts a comment\n"
           "      tap PATH        tap the button at this object path (e.g. MainMenu/PlayButton)\n"
           "      axis NAME V     hold an axis (Horizontal, Vertical ...) at V in -1..1\n"
           "      press KEY       hold a key (space, left ctrl, w ...); release KEY lets it go\n"
           "      mouse DX DY     move the mouse by pixels\n"
           "      clear           let go of every key and axis;  quit  ends the run\n";
}

// The steps must already be in time order; nothing sorts them here. A step at 2 seconds placed
// after one at 5 would wait until 5.
ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

void ScriptPlayer::BeforeFrame(double elapsed) {
    // A long frame catches up: if elapsed goes from 0.9 to 1.5, steps at 1.0 and 1.2 both run now.
    // After a quit step the loop stops for good, so finished() can stay false when steps follow
    // it.
    for (; next_ < steps_.size() && steps_[next_].at <= elapsed && !quit_; ++next_) {
        const ScriptStep& step = steps_[next_];
        switch (step.kind) {
            case ScriptStep::Kind::Tap:
                // A finger, not the mouse: a jump of the mouse pointer would also swing the camera.
                // A tap that cannot land (hidden, covered) is said by the UI; the script goes on.
                if (!eng::ui::TapObject(step.name, kFinger))
                    eng::Log::Warn("script line {}: the tap on {} did not land", step.line, step.name);
                break;
            case ScriptStep::Kind::Axis: eng::Input::SetAxisOverride(step.name, step.x); break;
            case ScriptStep::Kind::Press:
                eng::Input::PressKey(step.name);
                // A set, so a key pressed twice is still released once by clear.
                held_.insert(step.name);
                break;
            case ScriptStep::Kind::Release:
                eng::Input::ReleaseKey(step.name);
                held_.erase(step.name);
                break;
            case ScriptStep::Kind::Mouse: eng::Input::InjectMouseMotion({step.x, step.y}); break;
            case ScriptStep::Kind::Clear:
                // Releases the keys this player pressed and has not let go. Axes are not tracked
                // in held_, so they are left to ClearOverrides.
                for (const std::string& key : held_) eng::Input::ReleaseKey(key);
                held_.clear();
                eng::Input::ClearOverrides();
                break;
            case ScriptStep::Kind::Quit: quit_ = true; break;
        }
    }
}

}  // namespace app
