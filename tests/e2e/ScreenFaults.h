// What a player would call wrong with a screen as drawn, found from the widgets' own layout: a
// shown label or button that leaves the window, a label whose text spills out of its box, and two
// buttons drawn over each other. Each fault is one readable line naming the widgets.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace e2e {

/// The faults of the shown widgets under `screens` in a window of `window` pixels; buttons of
/// different screens count as overlapping too (a HUD drawn over another).
std::vector<std::string> ScreenFaults(const std::vector<const eng::GameObject*>& screens, eng::Vec2 window);

/// Spread of brightness over the picture (RGBA rows): near 0 for one flat colour, a blank frame.
double BrightnessSpread(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace e2e
