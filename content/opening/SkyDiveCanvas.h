// The aeroplane's controls: the boost button, the dive button that shows at the dive zone, the
// joystick that steers the fall, and the (unused by default) hoverboard button. Each button
// calls the live sky dive manager.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

struct SkyDiveCanvas {
    eng::Ref<eng::GameObject> canvas;       ///< "AirplaneCanvas", hidden until the aeroplane phase
    eng::Ref<eng::GameObject> boostButton;  ///< "BoostButton"
    eng::Ref<eng::GameObject> diveButton;   ///< "DiveButton", hidden until the dive zone
    eng::Ref<eng::GameObject> fallControls; ///< "FallControls": the joystick and its caption, hidden
    eng::Ref<eng::GameObject> hoverButton;  ///< "HoverboardButton", hidden
};

SkyDiveCanvas BuildSkyDiveCanvas();

}  // namespace content
