// What the robot's powers attach to an enemy or traffic car: the hammer magnet's straight pull
// and smooth lift towards a point, the kick that frees its body and flings it, and the finishing
// blow two seconds after the kick.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class TranslateTowardsRobot : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> TargetPos;  ///< where the object is pulled; empty: no pull
    bool stop = false;                   ///< the pull has finished
    bool Istranslate = false;            ///< straight pull at kPullSpeed until within kStopDistance
    bool IstranslateUp = false;          ///< smooth pull: a share of the remaining way each frame

    static constexpr float kPullSpeed = 20.0f;      ///< straight pull, metres per second
    static constexpr float kStopDistance = 1.0f;    ///< the straight pull ends this close, metres
    static constexpr float kLiftRate = 1.5f;        ///< smooth pull share per second of frame time
    static constexpr float kEnemyKickScale = 30.0f; ///< impulse per unit of kick for tagged enemies
    static constexpr int kFinishDamage = 5000;      ///< dealt by Dead
    static constexpr float kFinishDelay = 2.0f;     ///< seconds from the kick to Dead

    void Start() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

    /// Flings the object: its AI and agent stop, its body goes free with an impulse of `dir` × 30
    /// for "Enemy" (× its mass otherwise), and Dead follows two seconds later.
    void ApplyKick(const eng::Vec3& dir);
    /// 5000 points to the object's damage receiver (and the one above it) and its AI fighters.
    void Dead();
    /// The same as Dead.
    void FyingPower() { Dead(); }
    /// A pull of the hammer magnet is moving the object now.
    bool pulling() const { return TargetPos && !stop && (Istranslate || IstranslateUp); }
    /// True when any receiver on `go` is pulling it.
    static bool AnyPulling(const eng::GameObject& go);

private:
    bool kicked_ = false;
};

}  // namespace game
