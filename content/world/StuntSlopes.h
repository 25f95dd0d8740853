// Long stunt slopes on the plazas: a ramp to drive up and, across its top edge, a trigger tagged
// "SlopeStuntTrigger" that pays the stunt coins.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace content {

void BuildStuntSlopes(const std::vector<eng::Vec3>& feet);

}  // namespace content
