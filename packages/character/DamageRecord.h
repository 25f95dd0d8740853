// What a hit carries to the character it hurts. Rays, strikes and the game's own attacks send it
// as the argument of the named operation "ApplyDamage"; a receiver registers the operation with
// this type (eng::Op<character::DamageRecord>("ApplyDamage", ...)) beside any other overloads.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace character {

struct DamageRecord {
    float value = 0.0f;                     ///< health points taken
    eng::Vec3 hitPosition{0, 0, 0};         ///< world point of the hit
    eng::Ref<eng::Transform> sender;        ///< who dealt it; empty for none
    bool hitReaction = false;               ///< play a hit reaction (AI fighters); default false
    int reactionId = 0;                     ///< which reaction, when hitReaction is set; default 0
};

/// The named operation hits are delivered through.
inline constexpr const char* kApplyDamageOp = "ApplyDamage";

}  // namespace character

namespace eng {
class Collider;
}

namespace character {

/// Sends "ApplyDamage" with `record` to the collider's object; when nothing there answers, to
/// its rigid body's object. Returns whether any behaviour took it.
bool SendDamage(eng::Collider& hit, const DamageRecord& record);

}  // namespace character
