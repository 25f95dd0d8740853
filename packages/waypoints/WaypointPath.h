// A path of waypoints in world space, walked as a smooth curve (a Catmull-Rom spline through
// every waypoint), open or closed into a loop.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

namespace waypoints {

class WaypointPath : public eng::Cloneable<WaypointPath, eng::Behaviour> {
public:
    std::vector<eng::Vec3> points;  ///< waypoints, world space, in the order they are flown
    bool loop = true;               ///< the last waypoint leads back to the first; default true

    /// The first waypoint (the origin when there are none).
    eng::Vec3 FirstPoint() const { return points.empty() ? eng::Vec3(0) : points.front(); }
    /// How many spline segments there are: one between each pair of waypoints (and back, when looped).
    int SegmentCount() const;
    /// The point at `t` along the spline, 0 (first waypoint) .. SegmentCount(); wraps when looped,
    /// clamps when open.
    eng::Vec3 Evaluate(float t) const;
    /// Direction of travel at `t` (unit length; forward when the path has fewer than two points).
    eng::Vec3 Tangent(float t) const;
    /// Straight-line length of segment `i`, a cheap stand-in for its arc length.
    float SegmentLength(int i) const;

private:
    const eng::Vec3& At(int i) const;
};

}  // namespace waypoints
