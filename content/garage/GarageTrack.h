// The garage's ground, loop road, ramps and cones.
#pragma once

namespace content::garage {

/// Builds the ground (with its collider), the loop road, two ramps and the cones.
void BuildTrack();

}  // namespace content::garage
