// The player's ground vehicles: the car every character shares the shape of, and one bus per
// character, each its own shape.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

/// The car in `character`'s colours: tag "Player", box body of 1200 kg on four wheels, glass,
/// "NitroExhaust", "MiniGun" and "CameraTarget" points.
eng::GameObject& MakeCar(int character);
/// The bus of `character`: 0 city bus, 1 double-decker, 2 coach, 3 armoured hauler, 4 the
/// featured bus (finned, the body of the flying-bus switch).
eng::GameObject& MakeBus(int character);

}  // namespace content
