/*
 * Passes press and release on as virtual button and axis writes, skipping calls that leave the
 * held state unchanged.
 */
#include "packages/touch/TouchButton.h"

#include "engine/input/Input.h"

namespace touch {

void TouchButton::Set(bool down) {
    if (held_ == down) return;
    held_ = down;
    if (!buttonName.empty()) eng::Input::SetVirtualButton(buttonName, down);
    if (!axisName.empty()) eng::Input::SetVirtualAxis(axisName, down ? axisValue : 0.0f);
}

}  // namespace touch
