// The first-play tutorial's training yard beside the landing plaza (a marked ring of cones with
// a target in the middle, where the robot starts), the typed instructions and pointer arrows of
// its three lessons, and the dragon-flight hint arrows.
#pragma once

#include "engine/core/GameObject.h"

namespace game {
class MainManager;
}

namespace content {

struct TutorialArea {
    eng::Ref<eng::GameObject> yard;      ///< "TutorialLevel", hidden until a tutorial run shows it
    eng::Ref<eng::GameObject> startPos;  ///< "TutorialLevelPlayerPos"
};

/// Builds the yard at `spot`, types the manager's three TutorialObjects with pointers toward
/// their controls, adds the dragon hints, and hands the pieces to `mm`.
TutorialArea BuildTutorialArea(game::MainManager& mm, const eng::Vec3& spot);

}  // namespace content
