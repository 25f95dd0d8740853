// The robots' animation: one clip per move, power and dance, keyed on the rig's joints, with
// event slots the game binds by name, and the controllers that play them.
//
// Marks (sent as named operations to the robot's behaviours; none needs an answer):
//   "Footstep"    a foot touches the ground (walk, run, sprint, land)
//   "JumpTakeOff" the feet leave the ground
//   "Landed"      the landing's impact
//   "Shoot"       a gun fires (shoot; the enemy's shoot clip fires once per loop)
//   "MeleeHit"    a punch or hammer blow connects
//   "PowerStart"  a power's wind-up begins (time 0)
//   "PowerHit"    a power's impact: apply forces and damage here
//   "PowerEnd"    the power is over: hand control back
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace content::RobotClips {

/// Animator triggers that start the powers (the power buttons fire these).
inline constexpr const char* kPowerTriggers[] = {"SpinAttack", "SuperFlyHit", "newPower1", "newPower2",
                                                 "newPower3",  "JumpAttack",  "SuperPower"};
/// Power states the game plays by name.
inline constexpr const char* kPlayedPowers[] = {"Attack7", "Attack20", "AttackNew"};
/// Dance states.
inline constexpr const char* kDances[] = {"HipHop", "Salsa", "Twist"};
/// Locomotion and action states of the player robot.
inline constexpr const char* kMoves[] = {"Idle", "Walk", "Run", "Sprint", "Jump", "Fall", "Land", "Shoot", "Melee"};

/// A clip of the player robot by state name ("Idle", "SpinAttack", "HipHop" ...); nullptr when unknown.
eng::ClipPtr Clip(const std::string& name);
/// Every player clip, by state name.
const std::vector<eng::ClipPtr>& All();
/// The player robot's controller: float "speed" (0 idle .. 1 sprint), triggers "Jump", "Shoot",
/// "Melee" and the power triggers, bool "grounded" (default true), and the board states with
/// their bools "Skateboard" and "Hoverboard"; shared.
std::shared_ptr<eng::AnimatorController> RobotController();

/// The enemy robot's clips: "Idle", "Run", "Shoot".
eng::ClipPtr EnemyClip(const std::string& name);
/// The enemy robot's controller: bools "run" and "shoot"; shared.
std::shared_ptr<eng::AnimatorController> EnemyController();

}  // namespace content::RobotClips
