// The damage record bullets, rays and explosions hand to whatever they hit, with the message
// "ApplyDamage". A receiver declares the operation with this type in its OpTable:
//   eng::Op<weapons::DamagePack>("ApplyDamage", &MyReceiver::ApplyDamage)
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Collider;
}

namespace weapons {

/// The name of the message every hit sends.
inline constexpr const char* kApplyDamage = "ApplyDamage";

struct DamagePack {
    int Damage = 0;                     ///< points to remove
    eng::Ref<eng::GameObject> Owner;    ///< who caused it (the shooter's root); may be empty
};

/// Sends "ApplyDamage" with `pack` to the collider's object; when nothing there takes it, to the
/// object of the collider's rigid body. Returns whether a receiver took it.
bool SendDamage(eng::Collider& hit, const DamagePack& pack);
/// Same to one object (no fallback).
bool SendDamage(eng::GameObject& target, const DamagePack& pack);

}  // namespace weapons
