// A camera that flies anywhere: W/A/S/D move, Q/E (or space / left ctrl) sink and rise, left
// shift goes fast, and holding a mouse button turns it with "Mouse X" / "Mouse Y". For looking
// at content (the city scene), not for play.
#pragma once

#include "engine/core/Behaviour.h"

namespace content {

class FreeFlyCamera : public eng::Behaviour {
public:
    float speed = 30.0f;          ///< metres per second
    float fastMultiplier = 5.0f;  ///< while left shift is held
    float lookDegrees = 25.0f;    ///< degrees per unit of mouse axis
    float minHeight = 1.0f;       ///< metres; the camera never goes below

    void Start() override;
    void Update() override;

private:
    float yaw_ = 0, pitch_ = 0;
};

}  // namespace content
