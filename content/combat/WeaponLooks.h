// What the player's weapons look like: tracer rounds with glowing trails and impact sparks,
// muzzle flashes, the laser beam and its burn, and the gun bodies the robot holds.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Math.h"

namespace content::WeaponLooks {

/// A round: flies `speed` m/s for `lifetime` s, deals `damage`, trails `color` and sparks where it hits.
eng::Prefab Tracer(const std::string& name, const eng::Color& color, float speed, int damage, float size,
                   float lifetime = 1.2f);
/// A hidden flash at the muzzle; the gun shows it for a moment after each shot.
eng::GameObject& MuzzleFlash(eng::Transform& muzzle, const eng::Color& color, float size);
/// A hidden beam starting at `parent`'s origin along its forward, `length` metres long.
eng::GameObject& LaserBeam(eng::Transform& parent, float length);
/// Flames where the beam burns.
eng::Prefab Burn();
/// A gun body of `length` with `color` trim under `parent`; its muzzle point sits at the tip.
eng::GameObject& GunBody(const std::string& name, eng::Transform& parent, float length, float bore,
                         const eng::Color& trim);

}  // namespace content::WeaponLooks
