// A pedestrian of the city: strolls between nearby points of the navigation mesh, runs from the
// player's car or bus when it comes close, and is knocked flying by a car that hits it (gone
// three seconds later).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

namespace content {

class Pedestrian : public eng::Cloneable<Pedestrian, eng::Behaviour> {
public:
    float walkSpeed = 1.4f;        ///< m/s strolling
    float runSpeed = 4.5f;         ///< m/s fleeing
    float fleeRadius = 14.0f;      ///< metres: the player's car or bus nearer than this sends it running
    float wanderRadius = 25.0f;    ///< metres to the next stroll target
    float hitSpeed = 3.0f;         ///< m/s of closing speed that knocks it over
    float thinkInterval = 0.5f;    ///< seconds between decisions

    bool isFleeing() const { return fleeing_; }
    bool isKnockedDown() const { return knocked_; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    /// Thrown along `push` (m/s) by whatever hit it; removed three seconds later.
    void KnockDown(const eng::Vec3& push);

private:
    void Think();
    float thinkTimer_ = 0.0f;
    bool fleeing_ = false, knocked_ = false;
};

}  // namespace content
