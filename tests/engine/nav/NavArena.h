// The small world the nav tests walk in: a 40 x 40 m yard with a 4 x 4 m crate in the middle.
#pragma once

#include "engine/nav/NavMeshBuilder.h"

namespace eng::test {

inline constexpr float kCrateHalf = 2.0f;

inline NavMeshSources ArenaSources() {
    NavMeshSources sources;
    sources.AddGroundPlane(Vector3::zero, 20.0f, 20.0f);
    sources.AddBox(Vec3(0, 1.5f, 0), Vec3(kCrateHalf, 1.5f, kCrateHalf), Quat(1, 0, 0, 0), NavArea::NotWalkable);
    return sources;
}

/// True when (x, z) lies over the crate's footprint.
inline bool InsideCrate(const Vec3& p) { return std::fabs(p.x) < kCrateHalf && std::fabs(p.z) < kCrateHalf; }

}  // namespace eng::test
