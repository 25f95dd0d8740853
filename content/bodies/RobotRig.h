// The humanoid robot rig shared by the player robots and the enemy robots: a pelvis, torso,
// head, arms with hands, legs with feet, and the attach points the game names (the hammer, the
// two hand guns, the magnet). Animation clips key these transforms by the paths below.
#pragma once

#include "content/bodies/BodyKit.h"
#include "content/bodies/CharacterSkins.h"

namespace content::RobotRig {

// Paths from the robot's root, as clips and game code find them.
inline constexpr const char* kPelvis = "Pelvis";
inline constexpr const char* kTorso = "Pelvis/Torso";
inline constexpr const char* kHead = "Pelvis/Torso/Head";
inline constexpr const char* kLeftUpperArm = "Pelvis/Torso/LeftUpperArm";
inline constexpr const char* kLeftForearm = "Pelvis/Torso/LeftUpperArm/LeftForearm";
inline constexpr const char* kLeftHand = "Pelvis/Torso/LeftUpperArm/LeftForearm/LeftHand";
inline constexpr const char* kRightUpperArm = "Pelvis/Torso/RightUpperArm";
inline constexpr const char* kRightForearm = "Pelvis/Torso/RightUpperArm/RightForearm";
inline constexpr const char* kRightHand = "Pelvis/Torso/RightUpperArm/RightForearm/RightHand";
inline constexpr const char* kLeftThigh = "Pelvis/LeftThigh";
inline constexpr const char* kLeftShin = "Pelvis/LeftThigh/LeftShin";
inline constexpr const char* kLeftFoot = "Pelvis/LeftThigh/LeftShin/LeftFoot";
inline constexpr const char* kRightThigh = "Pelvis/RightThigh";
inline constexpr const char* kRightShin = "Pelvis/RightThigh/RightShin";
inline constexpr const char* kRightFoot = "Pelvis/RightThigh/RightShin/RightFoot";
// Attach points.
inline constexpr const char* kHammer = "Pelvis/Torso/RightUpperArm/RightForearm/RightHand/Hammer";
inline constexpr const char* kLeftGun = "Pelvis/Torso/LeftUpperArm/LeftForearm/LeftHand/LeftGun";
inline constexpr const char* kRightGun = "Pelvis/Torso/RightUpperArm/RightForearm/RightHand/RightGun";
inline constexpr const char* kMagnet = "Pelvis/Torso/MagnetPos";

/// Every joint and attach point above, for tools and tests.
inline constexpr const char* kAllPaths[] = {kPelvis,    kTorso,     kHead,       kLeftUpperArm, kLeftForearm, kLeftHand,
                                            kRightUpperArm, kRightForearm, kRightHand, kLeftThigh, kLeftShin, kLeftFoot,
                                            kRightThigh, kRightShin, kRightFoot, kHammer, kLeftGun, kRightGun, kMagnet};

/// Standing height of the standard rig, metres (a skin's `height` scales it).
inline constexpr float kStandardHeight = 4.2f;

/// Builds the rig's parts under `root` (feet at the root's origin, facing +Z) in `skin`'s
/// silhouette, painted with `materials`. Returns the standing height.
float Build(eng::GameObject& root, const CharacterSkin& skin, const SkinMaterials& materials);

}  // namespace content::RobotRig
