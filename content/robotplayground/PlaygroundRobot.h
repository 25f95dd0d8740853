// The player's robot of the playground, made of boxes and capsules: walks, runs, jumps, climbs
// and fires a blaster from inventory item 1. Real robot bodies come from content/bodies later.
#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "packages/character/ThirdPersonController.h"

namespace content {

/// Builds the robot under `parent` at local `feet`; it equips its blaster on its first frame.
character::ThirdPersonController& BuildPlaygroundRobot(eng::Transform& parent, const eng::Vec3& feet);

/// A blaster template: a small gun whose RayShooter fires along its forward.
eng::Prefab BlasterPrefab(float damage, float fireInterval);

}  // namespace content
