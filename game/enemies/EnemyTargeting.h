// Who the level's enemies go after, and when: points every AI fighter at the player's current
// body, and holds the engagement of the enemy-robot brains — a robot that has not engaged stands
// guard where it was placed until the player comes near or the level sends it in.
#pragma once

#include "engine/core/Transform.h"

#include <limits>

namespace game::EnemyTargeting {

/// Every AI fighter in the loaded scenes chases `target` from now on.
void SetTargetOfAll(eng::Transform& target);

/// The engagement state one enemy-robot brain carries.
struct Engagement {
    /// A robot on guard engages once the player is closer than this, metres; default infinite
    /// (always engaged: the robot hunts the player from wherever it stands).
    float engageDistance = std::numeric_limits<float>::infinity();
    /// True once engaged; stays true until StandDown.
    bool engaged = false;

    /// Engages when `distanceToPlayer` is inside engageDistance; true while engaged.
    bool Check(float distanceToPlayer) {
        if (distanceToPlayer < engageDistance) engaged = true;
        return engaged;
    }
};

/// Sends every enemy-robot brain under `root` (itself included, hidden ones too) after the
/// player, whatever the distance.
void EngageAllUnder(eng::Transform& root);
/// Puts every enemy-robot brain under `root` back on guard where it stands; with
/// `keepAway` set it also stops them engaging by distance.
void StandDownAllUnder(eng::Transform& root, bool keepAway);

}  // namespace game::EnemyTargeting
