// One car of the highway traffic: it drives straight down its lane at its own speed, now and then
// drifts into the next lane, and stops dead once wrecked (immobilized) until the pool launches it
// again. It moves its kinematic body, so it shoves the player's car when they meet.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace highway {

class TrafficCar final : public eng::Cloneable<TrafficCar, eng::Behaviour> {
public:
    float speed = 20.0f;            ///< metres per second along +z; set by Launch
    float laneX = 0.0f;             ///< the lane it heads for (x of the lane's centre)
    float laneChangeSpeed = 2.2f;   ///< metres per second sideways while changing lanes; default 2.2
    bool immobilized = false;       ///< wrecked: it stays where it is until launched again
    float halfWidth = 1.0f;         ///< half its width, metres (near misses are measured from its side)
    float halfLength = 2.3f;        ///< half its length, metres

    // What the player's run has made of this launch; cleared by Launch.
    bool passed = false;            ///< the player has overtaken it
    bool wasAhead = true;           ///< it was ahead of the player at the last check
    bool touched = false;           ///< the player's car hit it (no near miss for this one)
    double lastHitTime = -1e9;      ///< game time of the last hit the player took from it

    /// Puts it on the road at `position` heading +z in the lane at `lane` x, at `metresPerSecond`,
    /// and shows it. Running its object's OnEnable again restores what a wreck took (hit points).
    void Launch(const eng::Vec3& position, float lane, float metresPerSecond);
    /// Starts a drift into the lane at `lane` x.
    void ChangeLane(float lane) { laneX = lane; }
    /// Its velocity, m/s (zero once immobilized).
    eng::Vec3 velocity() const;
    bool changingLane() const;

    void FixedUpdate() override;

private:
    float sideSpeed_ = 0.0f;
};

}  // namespace highway
