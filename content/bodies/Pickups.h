// Things the player touches: coins, diamonds, the health portal, the nitro station and the
// teleport portal. Each is a trigger volume with the tag the pickup code tests for.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

/// A spinning gold coin, tag "Coin".
eng::GameObject& MakeCoin();
/// A spinning blue diamond, tag "Diamond".
eng::GameObject& MakeDiamond();
/// A glowing ring gate, tag "Health"; its collider is switched off while it recharges.
eng::GameObject& MakeHealthPortal();
/// A pump island with a canopy, tag "NosFillingStation".
eng::GameObject& MakeNitroStation();
/// A swirling gate to the desert, tag "TeleportToDesert".
eng::GameObject& MakeTeleportPortal();
/// A hovering orange gun crate, tag "MiniGunParticle".
eng::GameObject& MakeMiniGunPickup();
/// A parked car the robot can pick up and throw, tag "Vehicle": a solid box with a dynamic body.
eng::GameObject& MakeParkedCar(int paint);
/// A heavy crate the robot can pick up and throw, tag "Vehicle".
eng::GameObject& MakeCrate();
/// A stunt ramp, 8 wide, 3 high and 14 long, rising towards its forward, with the paying trigger
/// (tag "Ramps") across its lip.
eng::GameObject& MakeStuntRamp();

}  // namespace content
