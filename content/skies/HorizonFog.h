// Keeps the haze ending where the view does: every frame the fog closes in on the far clip of the
// camera the player is looking through, so the ground fades into the horizon colour before the
// far plane cuts it, whichever camera is up (the plane's, the fall's, the robot's, a vehicle's).
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Camera;
}

namespace content {

class HorizonFog final : public eng::Behaviour {
public:
    float startShare = 0.5f;  ///< the fog begins at this share of the far clip; default 0.5
    float endShare = 0.95f;   ///< and is whole at this share, a little inside the far plane; default 0.95

    /// The camera whose picture fills the window last: enabled, drawing to the screen over the
    /// whole window with a sky or colour clear, highest depth. nullptr when there is none.
    static eng::Camera* ViewingCamera();

    void LateUpdate() override;
};

}  // namespace content
