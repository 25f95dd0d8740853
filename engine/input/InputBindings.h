// The axes and buttons every run starts with (and Input::Reset returns to): keyboard and
// mouse for desktop play, a standard gamepad layout, and the names the touch controls feed.
#pragma once

#include "engine/input/Input.h"

#include <vector>

namespace eng {

/// "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
std::vector<AxisDef> DefaultAxes();
/// "Fire1", "Fire2", "Fire3", "Jump", "Submit", "Cancel".
std::vector<ButtonDef> DefaultButtons();

}  // namespace eng
