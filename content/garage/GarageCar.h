// The garage's car: a low-poly coupe on the vehicle package's rig, with its sounds, exhaust
// flames (burning while the boost key is held), wheel meshes and a roof gun.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace content::garage {

/// Set while the boost key ("left shift") is held; the exhaust burns and the car pulls harder.
extern bool gBoosting;

/// Builds the car at `at`, heading +z. Children: "Body", the wheel meshes, "Gun/Muzzle",
/// "All Audio Sources", "ExhaustFlame".
eng::GameObject& BuildGarageCar(const eng::Vec3& at);

}  // namespace content::garage
