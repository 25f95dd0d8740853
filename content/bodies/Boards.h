// The boards the robot rides: the hoverboard of the sky dive and the city's skateboard. Each is
// both the pickup in the world (a trigger tagged "Hoverboard" / "Skateboard") and the board
// under the robot's feet ("FootPoint").
#pragma once

#include "engine/core/GameObject.h"

namespace content {

eng::GameObject& MakeHoverboard(int character);
eng::GameObject& MakeSkateboard(int character);

}  // namespace content
