// The garage: a test track with ramps and cones, one drivable car with the vehicle camera and
// on-screen controls, a shooting range whose targets count hits, a sun and a sky, and the robot's
// playground beside the track ("t" hands the controls between the car and the robot).
#pragma once

namespace content {

/// Registers the scene "garage" (build index 103).
void RegisterGarage();
/// Builds the garage into the scene being built (the scene builder calls it; so can tests).
void BuildGarage();

}  // namespace content
