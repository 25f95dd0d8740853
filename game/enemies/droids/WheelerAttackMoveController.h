// The wheeled droid's attack: drive at the player until close, then hold (backing off along his
// path when he comes straight on) and shoot; keep the range with a margin so it does not dither;
// give up after three seconds without seeing him.
#pragma once

#include "game/enemies/droids/AIBehaviour.h"

namespace game {

class WheelerAttackMoveController : public AIBehaviour {
public:
    float targetDistanceMin = 2.0f;    ///< closer than this: in range; default 2
    float targetDistanceMax = 3.0f;    ///< farther than this: out of range again; default 3
    float targetDistanceFront = 2.5f;  ///< kept as a setting; no step reads it
    float targetDistanceBack = 1.0f;   ///< kept as a setting; no step reads it
    bool inRange = false;
    float noticeTime = -0.7f;          ///< the droid stands still for 0.8 s after this time
    float lostTime = -1.0f;            ///< when it last lost sight; -1: not lost

    static constexpr float kNoticePause = 0.8f;     ///< seconds standing still after noticeTime
    static constexpr float kLostPatience = 3.0f;    ///< seconds hidden before it gives up
    static constexpr float kHeadOnDegrees = 160.0f; ///< the player coming straight at it
    static constexpr float kBackOffShare = 0.6f;    ///< of the walking speed, when backing off

    void Update() override;
};

}  // namespace game
