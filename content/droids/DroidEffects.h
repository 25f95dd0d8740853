// The droids' particle pieces: shot trails, the bursts where shots land, muzzle flashes and the
// fire and smoke of a burning wreck.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace content::DroidEffects {

/// A bolt's or missile's trail under `parent`; hides itself once its last particle has gone.
eng::GameObject& Trail(eng::Transform& parent, const eng::Color& color, float size);
/// Where a shot lands: a flash of sparks and smoke that removes itself.
eng::Prefab Burst(const char* name, const eng::Color& color, float size);
/// A muzzle flash under `parent`, hidden until a shot shows it; hides itself after.
eng::GameObject& MuzzleFlash(eng::Transform& parent, const eng::Color& color);
/// Flames over a wreck (shown when it starts burning) and the smoke left after.
eng::GameObject& Flames(eng::Transform& parent);
eng::GameObject& Smoke(eng::Transform& parent);

}  // namespace content::DroidEffects
