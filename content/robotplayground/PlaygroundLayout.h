// Where everything of the robot playground stands and how it is tuned, in the yard's own frame
// (origin at the centre of the yard, floor top at y = 0).
#pragma once

#include "engine/core/Math.h"

namespace content::playground {

inline constexpr float kYardHalfSize = 20.0f;  ///< the yard is 40 m square
inline constexpr float kFenceHeight = 2.5f;    ///< higher than a jump, so nothing leaves the yard
inline constexpr float kFenceThickness = 0.5f;

/// Stepped platforms: each step rises 0.6 m, within one jump of the one below.
struct Block {
    eng::Vec3 center;
    eng::Vec3 size;
};
inline constexpr Block kPlatforms[] = {
    {{8, 0.3f, -4}, {3, 0.6f, 3}},
    {{11, 0.6f, -4}, {3, 1.2f, 3}},
    {{14, 0.9f, -4}, {3, 1.8f, 3}},
};
/// The climbable block: 4 m high, deep enough to stand on top of.
inline constexpr Block kClimbWall{{-10, 2, 2}, {8, 4, 3}};

inline constexpr eng::Vec3 kRobotStart{0, 0, -8};
inline constexpr float kRobotHealth = 200.0f;
inline constexpr float kRobotRegeneration = 10.0f;  ///< points per second, 3 s after the last hit

// The robot's camera.
inline constexpr float kCameraDistance = 6.0f;
inline constexpr float kCameraHeight = 3.2f;

// The blaster: inventory item 1, equipped at start.
inline constexpr int kBlasterItem = 1;
inline constexpr float kBlasterDamage = 20.0f;

// Targets on posts along the back of the yard; they fall and stand up again.
inline constexpr eng::Vec3 kTargets[] = {{-4, 0, 14}, {0, 0, 14}, {4, 0, 14}};
inline constexpr float kTargetHealth = 60.0f;
inline constexpr float kRespawnSeconds = 4.0f;

// The AI fighters.
inline constexpr eng::Vec3 kBrawlerStart{12, 0, 12};
inline constexpr eng::Vec3 kGunnerStart{-14, 0, 14};
inline constexpr float kFighterHealth = 60.0f;
inline constexpr float kBrawlerDamage = 10.0f;
inline constexpr float kGunnerDamage = 4.0f;
inline constexpr float kFighterSpeed = 2.5f;  ///< slower than the robot walks, so it can get away

}  // namespace content::playground
