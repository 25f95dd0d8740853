// Puts the player's body back on the ground when it has left the world through the floor. The
// ground is a thin sheet of triangles: a bus switched in against a wall, or anything pushed hard
// out of a building, can be pressed through it and would fall for ever while the level runs on.
// Placed on the level's TransformHandler object.
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
}

namespace game {

class FallRescue final : public eng::Behaviour {
public:
    /// Metres; a body whose root is lower than this has fell through the ground. Default -20.
    float floorY = -20.0f;

    void FixedUpdate() override;

    /// Height of the static surface under (x, z), from high above; 0 when nothing is there.
    static float GroundHeightAt(float x, float z);

private:
    void Rescue(eng::GameObject& body);
};

}  // namespace game
