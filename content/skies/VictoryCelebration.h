// The victory celebration shown when a level is won: fireworks bursting overhead and confetti
// raining down, starting afresh each time the object is shown.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

/// The celebration object ("VictoryCelebration"): children "Fireworks0".."Fireworks2" and
/// "Confetti", every one a particle system that plays when shown.
eng::GameObject& MakeVictoryCelebration();

}  // namespace content
