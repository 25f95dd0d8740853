// Every number of the level opening in one place: the aeroplane's flight over the city, where
// the sky-dive volumes sit along it, the story cutscene's shots and captions, and the training
// yard of the first-play tutorial. Positions are relative to the plaza the robot lands on.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace content::OpeningTuning {

// --- The flight ---
/// Height of the flight above the landing plaza, metres. High enough that the falling robot
/// is close to its top speed when the hoverboard's one-second lift brakes it to a hover.
inline constexpr float kFlightHeight = 420.0f;
/// Ground speed of the plane, m/s (2.5 times this after a boost).
inline constexpr float kFlightSpeed = 75.0f;
/// The path, as (x, z) offsets from the landing plaza; the last leg runs along +Z over it, so
/// the follow camera's default heading looks the way the robot falls.
inline constexpr std::array<eng::Vec2, 5> kPath{eng::Vec2{-420, -560}, {-200, -420}, {0, -260}, {0, 40}, {0, 900}};
/// Where the dive button appears (start of the final straight) and where the robot jumps by itself.
inline constexpr eng::Vec2 kDiveButtonZone{0, -250};
inline constexpr eng::Vec2 kAutoJumpZone{0, 0};
/// Edge of the two path volumes, metres (the plane's box has to pass through them).
inline constexpr float kPathZoneSize = 70.0f;
/// The hoverboard's catch: a slab under the final straight, centre height above the plaza and size.
inline constexpr float kHoverZoneHeight = 170.0f;
inline constexpr eng::Vec3 kHoverZoneSize{110.0f, 30.0f, 420.0f};
inline constexpr float kHoverZoneCentreZ = -110.0f;
/// The plane's chase camera.
inline constexpr float kPlaneCameraDistance = 46.0f;
inline constexpr float kPlaneCameraHeight = 13.0f;
inline constexpr float kPlaneCameraFar = 2400.0f;

// --- The story ---
/// Timeline seconds of each shot (they play at half speed, so each lasts twice as long).
inline constexpr float kShotLength = 4.0f;
/// When each shot's two captions come up, timeline seconds.
inline constexpr float kFirstCaptionAt = 0.2f;
inline constexpr float kSecondCaptionAt = 2.0f;
/// Seconds between caption letters (game time).
inline constexpr float kCaptionLetterPause = 0.035f;
/// Two captions per shot, in order.
inline constexpr std::array<const char*, 6> kCaptions{
    "Ironshift City. Ten years without a war.",
    "Tonight the rogue machines walked back in.",
    "One robot can still change its shape to fight them.",
    "That robot is you. They are waiting above the clouds.",
    "Boarding now. The drop zone is over the main plaza.",
    "Hold on tight. When the door opens, jump!"};

// --- The training yard of the first-play tutorial ---
inline constexpr float kYardRadius = 18.0f;
inline constexpr int kYardCones = 10;
/// The sparring robot's post from the yard's start mark (x right, z ahead), metres: outside the
/// ring and off to the right, where the player sees it over the robot's shoulder.
inline constexpr float kSparringRight = 10.0f;
inline constexpr float kSparringAhead = 28.0f;

}  // namespace content::OpeningTuning
