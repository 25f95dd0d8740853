// The player robot of each character and the enemy robot: the rig with its animator, collider
// and rigid body.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace content {

/// The robot of `character` (0..4): tag "Player", layer Player, capsule, rigid body (rotation
/// locked upright), an animator playing RobotClips::RobotController and its kPlayerMarker.
eng::GameObject& MakeRobot(int character);

/// The child that tells the player's robot from the enemies' at a glance, whatever the
/// character's colours: a glowing ring round the feet.
/// Scenes that show the robot as a model (the menu) hide it.
inline constexpr const char* kPlayerMarker = "PlayerMarker";
eng::Prefab RobotPrefab(int character);

/// The enemy robot: tag "Enemy", neutral colours with red glow, capsule, rigid body, animator
/// with "run" and "shoot", hand guns as attach points and an "attackPos" in front of it.
eng::GameObject& MakeEnemyRobot();

/// A pedestrian of the city: a small figure (the same rig, 1.8 m), tag "Target".
eng::GameObject& MakePedestrian(int look);

}  // namespace content
