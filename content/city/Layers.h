// The layers are the game's (game/Layers.h); content names them as content::Layers too, so the
// city, the bodies and the combat pieces read as they always have.
#pragma once

#include "game/Layers.h"

namespace content {
namespace Layers = game::Layers;
}  // namespace content
