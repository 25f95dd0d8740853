// Splits a step of playback time into the passes it makes over a clip or a timeline, so that
// events fire exactly once per pass: a large frame step that wraps a looping clip several times
// goes over each event once per loop, and a step never skips an event between frames.
#pragma once

#include <vector>

namespace eng {

/// One uninterrupted stretch of local time, in playback order (`from` > `to` when backwards).
struct ClipPass {
    double from = 0;
    double to = 0;
    bool includeFrom = false;  ///< also counts an event exactly at `from` (a fresh start, a wrap)
};

/// Passes for playback moving from `from` to `to` (unbounded time, 0 = start) over something
/// `length` seconds long. Without `loop` time holds at 0 and `length`. At most `maxLoops` whole
/// loops are reported in one step (a runaway step cannot stall the frame).
void SplitPasses(double from, double to, double length, bool loop, bool includeFrom, std::vector<ClipPass>& out,
                 int maxLoops = 1000);

/// Local time of unbounded time `t`: wrapped into [0, length) with `loop`, else clamped.
double LocalTime(double t, double length, bool loop);

}  // namespace eng
