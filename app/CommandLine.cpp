/*
 * Turns the argument list into a ParseResult that carries the options together with an error text,
 * and builds the help text shown for them. The parser walks the arguments once from left to right,
 * pulling a value from the next argument where an option needs one and passing numbers through two
 * strict helpers before they are stored. A bad argument ends the walk at once with a message.
 * Rules that tie two options together wait until the walk is over, so the order in which options
 * are typed does not matter to them.
 */
#include "app/CommandLine.h"

#include "app/InputScript.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

// Succeeds only if the whole text is one number that fits T: "12x" stops at the x, so p falls
// short of end, and an overflow sets ec. Leading spaces and a plus sign are refused too. On
// failure out may already hold the digits read, so callers store it only after success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && p == end;
}

// strtod stops at the first character it cannot use, so comparing end with the end of the text
// rejects "5s". It also accepts "nan" and "inf", which leaves the range to the caller.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

}  // namespace

// The ranges and defaults quoted here are plain text, so a changed limit in ParseCommandLine has
// to be changed here as well. The "see below" of --script points at the script help appended last.
std::string Usage() {
    return std::string("usage: ironshift [options]\n"
           "  --headless            run without a window, GL or sound\n"
           "  --frames N            run N frames, then exit\n"
           "  --seconds S           run S seconds of real time, then exit\n"
           "  --data-dir DIR        where saved progress, analytics and the log go\n"
           "  --screenshot FILE     write the last rendered frame as a PNG (needs a window)\n"
           "  --scene NAME          open this scene first\n"
           "  --script FILE         drive taps, axes and keys from a timed script (see below)\n"
           "  --bot                 play by itself (with --headless for soak runs)\n"
           "  --bot-mode N          the bot opens mode N (0..8) from the menu, unlocking it as a\n"
           "                        player would, and plays its levels (implies --bot)\n"
           "  --bot-wins W          end the bot's run once it has won W levels (mode 2: finished W\n"
           "                        runs); a run that ends short of them fails\n"
           "  --game-seconds S      headless: run S seconds of game clock in fixed frames, as fast\n"
           "                        as the machine goes (a 30-minute soak in a few minutes)\n"
           "  --frame-step S        headless: each frame is S seconds of game clock (default 1/60;\n"
           "                        0.0333 plays at a phone's 30 frames a second)\n"
           "  --seed N              random seed\n"
           "  --size WxH            window size (default 1280x720)\n"
           "  --fullscreen          open full screen\n"
           "  --offline             behave as if there were no network\n"
           "  --set KEY=VALUE       override a setting (ad fill rate, links ...)\n"
           "  --show-fps            show the frame counter from the start (F3 toggles it)\n"
           "  --verbose             write the per-frame diagnostic lines to the log too\n"
           "  --help                this text\n") +
           InputScriptHelp();
}

// After an error the options hold whatever was read before it, so the error has to be looked at
// first. A repeated option overwrites its earlier value, except --set, which adds another entry.
// --help does not end the walk, so a bad argument after it still gives an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    bool frameStepGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // "--frames --bot" reports a missing value instead of swallowing --bot. A single dash
            // passes, so "-5" reaches the number check and gets its more exact message.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = a + " needs a value";
                return false;
            }
            // Moving i here keeps the loop from reading the value as an option of its own.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--bot") o.bot = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--show-fps") o.showFps = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--frames") {
            if (!value(v)) return r;
            long n = 0;
            // The comma expression sets the error, then returns r.
            if (!ParseNumber(v, n) || n <= 0) return r.error = "--frames needs a positive whole number, not \"" + v + "\"", r;
            o.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            double s = 0;
            // Written as !(s > 0) because every comparison with NaN is false: s <= 0 would let
            // "nan" through.
            if (!ParseSeconds(v, s) || !(s > 0)) return r.error = "--seconds needs a positive number, not \"" + v + "\"", r;
            o.seconds = s;
        } else if (a == "--game-seconds") {
            if (!value(v)) return r;
            double s = 0;
            if (!ParseSeconds(v, s) || !(s > 0) || s > 1e7)
                return r.error = "--game-seconds needs a positive number of seconds, not \"" + v + "\"", r;
            o.gameSeconds = s;
        } else if (a == "--frame-step") {
            if (!value(v)) return r;
            double s = 0;
            // Past a tenth of a second the engine clamps a frame and physics falls behind the clock.
            if (!ParseSeconds(v, s) || !(s >= 1.0 / 240.0) || s > 0.1)
                return r.error = "--frame-step needs seconds from 0.0042 (1/240) to 0.1, not \"" + v + "\"", r;
            o.frameStep = s;
            // The step has a default, so its value alone cannot tell the last check whether the
            // option was typed.
            frameStepGiven = true;
        } else if (a == "--bot-mode") {
            if (!value(v)) return r;
            int mode = -1;
            if (!ParseNumber(v, mode) || mode < 0 || mode > 8)
                return r.error = "--bot-mode needs a mode number from 0 to 8, not \"" + v + "\"", r;
            o.botMode = mode;
            o.bot = true;
        } else if (a == "--bot-wins") {
            if (!value(v)) return r;
            int wins = 0;
            if (!ParseNumber(v, wins) || wins <= 0)
                return r.error = "--bot-wins needs a positive whole number, not \"" + v + "\"", r;
            o.botWins = wins;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            unsigned s = 0;
            // Zero is a valid seed; a minus sign is refused because the type is unsigned.
            if (!ParseNumber(v, s)) return r.error = "--seed needs a whole number, not \"" + v + "\"", r;
            o.seed = s;
        } else if (a == "--size") {
            if (!value(v)) return r;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // For "1280x720" x is 4, giving "1280" and "720". The npos test must come first, since
            // npos + 1 wraps to 0. A second x, as in "1280x720x2", fails in the height.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 320 || h < 240 || w > 16384 || h > 16384)
                return r.error = "--size needs WIDTHxHEIGHT of at least 320x240, not \"" + v + "\"", r;
            o.width = w;
            o.height = h;
        } else if (a == "--data-dir") {
            // An empty folder name would quietly mean the player's real per-user folder.
            if (!value(o.dataDir)) return r;
            if (o.dataDir.empty()) return r.error = "--data-dir needs a folder, not an empty name", r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
            if (o.screenshot.empty()) return r.error = "--screenshot needs a file name, not an empty name", r;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
            if (o.script.empty()) return r.error = "--script needs a file name, not an empty name", r;
        } else if (a == "--set") {
            if (!value(v)) return r;
            const size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return r.error = "--set needs KEY=VALUE, not \"" + v + "\"", r;
            // Splitting at the first equals sign lets a value contain more of them: "a=b=c" gives
            // key "a" and value "b=c". An empty value is accepted, an empty key is not.
            o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            r.error = "unknown option \"" + a + "\"";
            return r;
        }
    }
    // These checks do not return early, so when several fail the last message is the one reported.
    if (o.headless && !o.screenshot.empty()) r.error = "--screenshot needs a window; drop --headless";
    if (o.botWins && !o.bot) r.error = "--bot-wins needs --bot or --bot-mode";
    // A window runs on the wall clock; only a headless run can step its clock as fast as it likes.
    if (o.gameSeconds && !o.headless) r.error = "--game-seconds needs --headless (a window runs in real time)";
    if (frameStepGiven && !o.headless) r.error = "--frame-step needs --headless (a window runs in real time)";
    return r;
}

}  // namespace app
