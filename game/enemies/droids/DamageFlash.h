// The short red glow a droid or one of its parts shows when hit: the material's "_DamageColor"
// alpha rises to 1 at `speed` per second, then falls back to 0 at half that speed.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

#include <vector>

namespace game {

/// Runs the flash once on `material` (nothing without one).
eng::Routine DamageFlash(eng::MaterialPtr material, float speed);
/// Makes one working copy of the first mesh material under `root` and gives it to every mesh
/// there, so the droid flashes alone; nullptr when it has no mesh.
eng::MaterialPtr ShareWorkingMaterial(eng::GameObject& root, const eng::MaterialPtr& from = nullptr);

}  // namespace game
