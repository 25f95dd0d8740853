// A volume of the sky dive: along the flight path it makes the robot jump or shows the dive
// button as the aeroplane passes; in the air it lets the hoverboard catch the falling robot.
// The aeroplane carries a kinematic body, so its passage through a plain trigger is heard.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TriggerHandlerSkyDive final : public eng::Behaviour {
public:
    bool autoJumpFromPlane = false;  ///< the robot jumps when the plane passes; the volume then goes
    bool openHover = false;          ///< the hoverboard catches the robot falling through; the volume then goes
    bool enableJumpButton = false;   ///< the dive button shows when the plane passes (each time)

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
