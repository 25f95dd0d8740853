// How an enemy robot's body stands: planted (kinematic) while it shoots or strikes, free while it
// walks, and free again whenever a heavier body of the player's (a car, a bus) is up against it,
// so a vehicle shoves a standing robot aside instead of stopping dead on it as on a wall.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class RobotEnemyAIStance {
public:
    /// Metres around the robot's collider within which a vehicle counts as against it: more than
    /// a fast car covers in one physics step, so it gives way before the blow, not after it.
    static constexpr float kReach = 0.75f;

    /// Plants the body to attack, unless a vehicle is against it already.
    void Plant(eng::GameObject& robot);
    /// Frees the body to walk.
    void Free(eng::GameObject& robot);
    /// Once per physics step: a planted body gives way to a vehicle against it.
    void GiveWay(eng::GameObject& robot);
    bool planted() const { return planted_; }

private:
    bool planted_ = false;
};

/// A non-kinematic body tagged "Player" and heavier than `robot`'s own is within kReach of it.
bool HeavierPlayerBodyAgainst(const eng::GameObject& robot);

}  // namespace game
