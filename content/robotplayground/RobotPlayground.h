// The robot's playground: a yard with stepped platforms, a climbable block, shooting targets, the
// player's robot with its follow camera and blaster, and two AI fighters that chase it. Built in
// code under any parent (the garage gives it a spot of its own), so it can sit beside other content.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSources.h"
#include "packages/character/AIFighter.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

#include <vector>

namespace content {

struct RobotPlaygroundOptions {
    bool playerControl = true;  ///< the robot reads the keyboard, mouse and pads from the start
    bool cameraOn = true;       ///< the robot's camera draws from the start
    bool mainCamera = true;     ///< tag the robot's camera "MainCamera"
    bool enemies = true;        ///< add the two AI fighters
    bool bakeNavMesh = true;    ///< bake the yard's navigation mesh as the scene's mesh (replaces any other)
};

/// What was built, for the caller to switch on and off (control, camera) right away.
struct RobotPlayground {
    eng::Ref<eng::GameObject> root;
    eng::Ref<character::ThirdPersonController> robot;
    eng::Ref<character::CharacterInput> input;
    eng::Ref<character::FollowCamera> camera;
    std::vector<eng::Ref<character::AIFighter>> fighters;
};

/// Builds the playground under `parent`, its yard centred on the parent's origin (40 m square).
RobotPlayground AddRobotPlayground(eng::Transform& parent, const RobotPlaygroundOptions& options = {});

/// The yard's walkable ground and obstacles in world space, for a caller that bakes one mesh for
/// its whole scene (then pass bakeNavMesh = false). `parent` is the same as for AddRobotPlayground.
void AddRobotPlaygroundNavSources(const eng::Transform& parent, eng::NavMeshSources& sources);

}  // namespace content
