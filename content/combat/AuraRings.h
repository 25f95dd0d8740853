// The lightning aura's rings: thin hoops round the robot that flicker through the colours of a
// lightning strike while the aura shows.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

/// Three tilted rings under `aura`, sharing one material whose emission cycles (ColorLerp).
eng::GameObject& AddAuraRings(eng::GameObject& aura);

}  // namespace content
