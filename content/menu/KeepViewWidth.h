// Keeps what a camera shows from side to side the same in every window shape: in a window
// narrower than the one the view was framed for (4:3 against 16:9) the camera opens its vertical
// angle, so the yard's outer showpieces stay in view beside the menu's buttons instead of
// sliding under them. Wider windows keep the framed vertical angle.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class KeepViewWidth final : public eng::Behaviour {
public:
    float framedFieldOfView = 60.0f;       ///< vertical degrees at the framed aspect
    float framedAspect = 16.0f / 9.0f;     ///< width / height the view was framed for

    void LateUpdate() override;
    /// The vertical angle (degrees) that shows the framed width at `aspect`.
    static float FieldOfViewFor(float framedFieldOfView, float framedAspect, float aspect);
};

}  // namespace content
