// The first-play tutorial's training yard beside the landing plaza (a marked ring of cones with
// a target in the middle, where the robot starts), the typed instructions and pointer arrows of
// its three lessons, and the dragon-flight hint arrows.
#pragma once

#include "engine/core/GameObject.h"
#include "packages/minimap/MapPlan.h"

#include <vector>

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
/// The yard at `spot` as the corner map draws it: its blue ring and white floor (it lies off the
/// city's plan, which would leave the map an empty square there).
std::vector<minimap::MapArea> YardOnMap(const eng::Vec3& spot);

}  // namespace content
