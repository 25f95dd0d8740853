// The desert's mummies: a bandaged body that shambles at the player and strikes, with its
// damage receiver marked as a mission mummy, a plain mummy, or the lab's boss (a giant one).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace content {

enum class MummyRole { Mission, Plain, Boss };

/// A mummy of `role` at `position` under `parent`.
eng::GameObject& MakeMummy(MummyRole role, const eng::Vec3& position, eng::Transform* parent);
/// The template the desert copies replacement mission mummies from.
eng::Prefab MissionMummyTemplate();

}  // namespace content
