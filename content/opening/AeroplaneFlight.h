// The sky dive's aeroplane: the plane body flying its animated path over the city, its chase
// camera, and the three volumes along the way (the dive button's zone, the drop zone where the
// robot jumps by itself, and the hoverboard's catch in the air below the final straight).
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace eng {
class Animator;
}

namespace content {

struct AeroplaneFlight {
    eng::Ref<eng::GameObject> container;  ///< "AirplaneContainer": everything below
    eng::Ref<eng::GameObject> plane;      ///< tag "Airplane", kinematic body
    eng::Ref<eng::Animator> animator;     ///< plays the path; its speed is the boost
    eng::Ref<eng::GameObject> camera;     ///< the plane's chase camera
    eng::Ref<eng::Transform> door;        ///< where the robot leaves the plane
    eng::Ref<eng::GameObject> diveZone, dropZone, hoverZone;
};

/// The path as a clip of the plane's own position and heading, for a plaza at `landing`.
eng::ClipPtr FlightClip(const eng::Vec3& landing);
/// Builds the flight under `parent` for a plaza at `landing`.
AeroplaneFlight BuildAeroplaneFlight(eng::Transform& parent, const eng::Vec3& landing);

}  // namespace content
