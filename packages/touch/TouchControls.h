// Ready-made touch layouts for a canvas: a joystick on the left, a look pad on the right, and
// round buttons, each built from generated sprites so nothing needs art.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace eng {
class Transform;
class GameObject;
}  // namespace eng

namespace touch {

class TouchJoystick;
class TouchPad;
class TouchButton;

/// A joystick pinned to `anchor` (normalised, of `parent`) with a knob; `size` in canvas units.
TouchJoystick& CreateJoystick(eng::Transform& parent, eng::Vec2 anchor, float size = 300.0f);
/// A transparent look pad over the given anchor span (e.g. the right half of the screen).
TouchPad& CreateLookPad(eng::Transform& parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax);
/// A round button holding input button `inputButton`, labelled `label` (a key hint such as "F").
TouchButton& CreateButton(eng::Transform& parent, const std::string& inputButton, const std::string& label,
                          eng::Vec2 anchor, float size = 160.0f);

}  // namespace touch
