/*
 * Each update turns speed into a step of the path parameter t_, whose whole part picks the
 * segment, then places and turns the object from the path's curve at that value.
 */
#include "packages/waypoints/SplineMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace waypoints {

void SplineMover::SetPath(WaypointPath* path) {
    path_ = path;
    t_ = 0.0f;
    if (path) transform().SetPosition(path->FirstPoint());
}

bool SplineMover::finished() const {
    return path_ && !path_->loop && t_ >= static_cast<float>(path_->SegmentCount());
}

void SplineMover::Update() {
    WaypointPath* p = path_.get();
    if (!p || p->SegmentCount() == 0 || finished()) return;
    // Speed along a segment follows its chord: close enough on a smooth path, and no arc table.
    const int segment = std::clamp(static_cast<int>(t_), 0, p->SegmentCount() - 1);
    // The floor keeps coincident waypoints from causing a division by zero.
    const float length = std::max(0.01f, p->SegmentLength(segment));
    // Dividing by the length turns metres into segments: 12 m/s for 0.02 s on a 24 m segment adds
    // 0.01.
    t_ += speed * eng::Time::deltaTime / length;
    if (p->loop) t_ = eng::Mathf::Repeat(t_, static_cast<float>(p->SegmentCount()));
    else t_ = std::min(t_, static_cast<float>(p->SegmentCount()));
    const eng::Vec3 at = p->Evaluate(t_);
    eng::Quat rot = transform().rotation();
    if (faceAlong) rot = eng::RotateTowards(rot, eng::LookRotation(p->Tangent(t_)), turnRate * eng::Time::deltaTime);
    transform().SetPositionAndRotation(at, rot);
}

}  // namespace waypoints
