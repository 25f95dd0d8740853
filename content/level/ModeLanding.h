// Which plaza a level's sky dive comes down on, by the mode's landing district: the robot's start,
// the set pieces round it and the enemies kept clear of it all follow from this one choice.
#pragma once

#include "content/level/ModeProfiles.h"
#include "engine/core/Math.h"

#include <vector>

namespace content {

/// Index into `plazas` (centres on the ground, x and z) of the landing for level `levelNum`.
/// `reserved` (an index, or -1) is never chosen by a district that moves between levels: the
/// tutorial's yard stands there. Empty `plazas` give 0.
int LandingPlaza(const std::vector<eng::Vec2>& plazas, Landing district, int levelNum, int reserved = -1);

}  // namespace content
