// The hovering droid's attack: fly at a point half a metre short of the player, brake when
// there, and shoot whenever he is in the weapon's cone. It never gives up on its own.
#pragma once

#include "game/enemies/droids/AIBehaviour.h"

namespace game {

class HoverAttackMoveController : public AIBehaviour {
public:
    float targetDistanceMin = 0.3f;  ///< closer than this to its point: brake; default 0.3

    static constexpr float kStopShort = 0.5f;  ///< metres short of the player it aims for
    static constexpr float kBrake = 0.1f;      ///< share of the wish kept each frame when braking

    void Update() override;
};

}  // namespace game
