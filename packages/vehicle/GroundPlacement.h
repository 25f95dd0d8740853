// Puts a car down on the ground as a driver would find it: upright, heading kept, wheels resting
// on whatever static surface lies under them, at rest. Every place a car appears (a spawn, a
// switch back from another body, a reset) goes through here, so none starts in the ground, in
// the air or on its end.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <optional>

namespace vehicle {

class CarController;

struct GroundPlacementOptions {
    float castHeight = 3.0f;   ///< metres above `near` the rays start; default 3
    float reach = 60.0f;       ///< metres below that they look; default 60
    uint32_t layerMask = eng::Physics::DefaultRaycastLayers;  ///< what counts as ground
};

/// Moves `car` over `near`, turned only about the vertical (its heading kept, pitch and roll
/// dropped), with every wheel at its suspension's rest height over the static ground found
/// under it (the highest under any wheel, so none starts below a kerb), and stops it. Colliders
/// with a rigid body (the player, enemies, traffic) are not ground. False when no
/// ground lies under any wheel: the car then stays where it was, only turned upright and stopped.
bool PlaceOnGround(CarController& car, const eng::Vec3& near, const GroundPlacementOptions& options = {});

/// Height of the first static surface (a collider with no rigid body) under `from`, looking down
/// at most `reach` metres through `layerMask`; nothing when there is none.
std::optional<float> StaticGroundUnder(const eng::Vec3& from, float reach, uint32_t layerMask);

/// The car's heading as a yaw-only rotation; a car standing on its nose or tail keeps the
/// heading its roof points along.
eng::Quat UprightRotation(const eng::Quat& rotation);

}  // namespace vehicle
