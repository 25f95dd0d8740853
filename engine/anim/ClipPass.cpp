/*
 * Cuts a move in unbounded time into stretches of local time, and maps a single time to local
 * time. Passes are appended to the caller's list, which is not cleared first.
 */
#include "engine/anim/ClipPass.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SplitPasses(double from, double to, double length, bool loop, bool includeFrom, std::vector<ClipPass>& out,
                 int maxLoops) {
    if (length <= 0 || !loop) {
        const double hi = std::max(length, 0.0);
        const double a = std::clamp(from, 0.0, hi);
        const double b = std::clamp(to, 0.0, hi);
        // Once time is held at an end, both values clamp to the same point and no pass comes out,
        // so an event there is not repeated. For length 2, 1.8 to 2.3 gives 1.8 to 2, and a
        // further step from 2 gives nothing.
        if (a != b || includeFrom) out.push_back({a, b, includeFrom});
        return;
    }
    if (to >= from) {
        const double k0 = std::floor(from / length);
        const double k1 = std::floor(to / length);
        if (k0 == k1) {
            if (from != to || includeFrom) out.push_back({from - k0 * length, to - k0 * length, includeFrom});
            return;
        }
        // For length 2, 1.5 to 6.5 has k0 = 0 and k1 = 3: passes 1.5 to 2, twice 0 to 2, then 0 to
        // 0.5.
        out.push_back({from - k0 * length, length, includeFrom});
        const double whole = std::min(k1 - k0 - 1, static_cast<double>(maxLoops));
        for (double i = 0; i < whole; ++i) out.push_back({0, length, true});
        out.push_back({0, to - k1 * length, true});
        return;
    }
    // Backwards: a local time of `length` stands for the end of the loop being entered.
    const double k0 = std::ceil(from / length) - 1;
    // Ceil minus one puts an exact multiple in the loop below it. For length 2, going from 2.5 to
    // 1.5 gives 0.5 to 0, then 2 to 1.5.
    const double k1 = std::ceil(to / length) - 1;
    if (k0 == k1) {
        out.push_back({from - k0 * length, to - k1 * length, includeFrom});
        return;
    }
    out.push_back({from - k0 * length, 0, includeFrom});
    const double whole = std::min(k0 - k1 - 1, static_cast<double>(maxLoops));
    for (double i = 0; i < whole; ++i) out.push_back({length, 0, true});
    out.push_back({length, to - k1 * length, true});
}

double LocalTime(double t, double length, bool loop) {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(t, 0.0, length);
    const double r = t - std::floor(t / length) * length;
    // Rounding can yield length itself, for example when t is a tiny negative number; that counts
    // as the start.
    return r >= length ? 0.0 : r;
}

}  // namespace eng
