// The record bullets, rays and explosions hand to a damage receiver with "ApplyDamage": the
// weapons package's own record, so its hits reach the game's receivers without translation.
#pragma once

#include "packages/weapons/DamagePack.h"

namespace game {

/// Damage (points to remove) and Owner (who caused it, may be empty).
using DamagePack = weapons::DamagePack;

}  // namespace game
