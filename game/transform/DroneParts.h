// The drone package's three parts as the level's flying bodies carry them: the flight model,
// the flight camera (also the space battle's) and the propeller spin. They add nothing to the
// package; they are the names the level and its set pieces look for.
#pragma once

#include "packages/drone/DroneFlight.h"
#include "packages/drone/FlightCamera.h"
#include "packages/drone/Propellers.h"

namespace game {

class DroneMovement final : public drone::DroneFlight {};
class DroneCamera final : public drone::FlightCamera {};
class DronePropelers final : public drone::Propellers {};

}  // namespace game
