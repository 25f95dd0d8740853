// The player's flying forms and the sky-dive aeroplane.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

/// Helicopter: tag "Player", spinning "Rotor" and "TailRotor", "GunPoint"; no gravity (its
/// flight model holds it up).
eng::GameObject& MakeHelicopter(int character);
/// Spaceship: tag "Player", "LeftGun", "RightGun" and a glowing "Thruster"; no gravity.
eng::GameObject& MakeSpaceship(int character);
/// Flying car: the car with "LeftWing" and "RightWing" (folded flat by default) and a "Thruster".
eng::GameObject& MakeFlyingCar(int character);
/// Flying bus: the featured bus with wings, two lift rotors and a "Thruster".
eng::GameObject& MakeFlyingBus(int character);
/// The sky-dive aeroplane: tag "Airplane", box collider, kinematic body, spinning
/// "PropellerL"/"PropellerR", a "JumpDoor" point and an "airplaneCamera" point.
eng::GameObject& MakeAeroplane();

}  // namespace content
