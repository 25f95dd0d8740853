// Which of the player's bodies droids aim at in each form. The sight follows every form but the
// flying bus; a homing missile keeps its last target for the spaceship and the flying bus too.
#pragma once

#include "engine/core/GameObject.h"

namespace game::PlayerBodies {

/// The body the sight should take for the live form, or nullptr to keep the one it has.
eng::GameObject* ForSight();
/// The body a homing missile should chase for the live form, or nullptr to keep its last one.
eng::GameObject* ForMissile();

}  // namespace game::PlayerBodies
