// Moves its object along a WaypointPath at a steady speed, facing the way it goes. Given a path
// at run time (SetPath) it starts from the path's first waypoint.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "packages/waypoints/WaypointPath.h"

namespace waypoints {

class SplineMover : public eng::Cloneable<SplineMover, eng::Behaviour> {
public:
    float speed = 12.0f;           ///< metres per second along the path; default 12
    bool faceAlong = true;         ///< turn the object to face its direction of travel; default true
    float turnRate = 90.0f;        ///< degrees per second it may turn while facing along

    /// Flies the path from its first waypoint; null stops the mover.
    void SetPath(WaypointPath* path);
    WaypointPath* path() const { return path_.get(); }
    /// Where it is along the path, in segments (see WaypointPath::Evaluate).
    float progress() const { return t_; }
    /// An open path's end has been reached.
    bool finished() const;

    void Update() override;

private:
    eng::Ref<WaypointPath> path_;
    float t_ = 0.0f;
};

}  // namespace waypoints
