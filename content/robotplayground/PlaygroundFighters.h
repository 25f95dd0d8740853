// The two AI fighters of the playground: a brawler that strikes up close and a gunner that
// shoots from a distance. Both chase the robot over the yard's navigation mesh.
#pragma once

#include "engine/core/Transform.h"
#include "packages/character/AIFighter.h"

namespace content {

/// A melee fighter under `parent` at local `feet`.
character::AIFighter& BuildBrawler(eng::Transform& parent, const eng::Vec3& feet);
/// A shooting fighter under `parent` at local `feet`.
character::AIFighter& BuildGunner(eng::Transform& parent, const eng::Vec3& feet);

}  // namespace content
