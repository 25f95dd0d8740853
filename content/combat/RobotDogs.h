// The changeling: an enemy gunner that, after a few volleys at the player, crouches, bursts and
// stands up again as a robot dog that runs the player down and bites. The dog is an enemy like
// any other: its kill is the one the level counts.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <memory>

namespace eng {
class AnimatorController;
}

namespace content {

/// The robot dog of `levelNum`: tagged "Enemy", on its agent, with a damage receiver as tough as
/// the level's robots, its kick receiver and the animal brain that bites within a few metres.
eng::Prefab RobotDogTemplate(int levelNum);
/// The gunner's controller with one more state: after three loops of shooting it plays the
/// turn whose last frame spawns the burst and the dog (TransformEnemyToDog).
std::shared_ptr<eng::AnimatorController> ChangelingController();
/// Makes the custom gunner `robot` of `levelNum` a changeling.
void MakeChangeling(eng::GameObject& robot, int levelNum);

}  // namespace content
