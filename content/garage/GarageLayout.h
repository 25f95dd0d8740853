// Where everything of the garage stands and how it is tuned: the one place to move the track,
// the start, the range or the car's gun.
#pragma once

#include "engine/core/Math.h"

namespace content::garage {

// The loop road: two straights along z joined by half circles, centred on the origin.
inline constexpr float kStraightX = 35.0f;        ///< the straights run at x = ±35
inline constexpr float kStraightHalfLength = 60.0f;///< from z = -60 to 60
inline constexpr float kRoadWidth = 12.0f;
inline constexpr int kBendSegments = 24;          ///< boxes per half circle

// The car starts on the right straight heading +z, with the range straight ahead past the bend.
inline constexpr eng::Vec3 kCarStart{kStraightX, 0.8f, -30.0f};
inline constexpr int kCarHandlingPreset = 4;

// Two ramps on the left straight, heading -z (the way the loop is driven there).
inline constexpr float kRampLength = 10.0f;
inline constexpr float kRampHeight = 1.4f;
inline constexpr float kRampZ[] = {20.0f, -25.0f};

// The shooting range: a row of targets and the hit sign behind them.
inline constexpr float kRangeZ = 120.0f;
inline constexpr float kTargetSpacing = 5.0f;
inline constexpr int kTargetCount = 5;
inline constexpr int kTargetHealth = 60;          ///< points before a target falls (and stands up again)

// The car's roof gun.
inline constexpr float kGunFireRate = 8.0f;
inline constexpr int kGunDamage = 20;
inline constexpr float kBulletSpeed = 160.0f;

// Room left for the robot's playground, beside the track.
inline constexpr eng::Vec3 kPlaygroundAt{-95.0f, 0.0f, 0.0f};

}  // namespace content::garage
