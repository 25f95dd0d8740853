// A route of points a droid patrols when it has lost the player: it runs to the end and either
// turns back (ping-pong) or starts over from the first point.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace game {

class PatrolRoute : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> patrolPoints;  ///< in order
    bool pingPong = false;                               ///< turn back at the ends instead of starting over

    int count() const { return static_cast<int>(patrolPoints.size()); }
    /// Point `i`'s position (clamped into the route); the route's own position when it has none.
    eng::Vec3 PointAt(int i);
    /// The point after `current` going `direction` (+1 or -1); at an end, turns `direction`
    /// round (ping-pong) or wraps to the other end.
    int Next(int current, int& direction) const;
};

}  // namespace game
