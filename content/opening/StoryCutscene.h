// The opening story: three timeline shots in the city (the rogue machines walk in, the hero
// robot powers up, the aeroplane waits on the plaza), each with two typed captions and their
// voice lines, chained shot to shot; the last shows the sky dive's aeroplane and hands over to
// the level. Played at half speed.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace content {

struct StoryCutscene {
    eng::Ref<eng::GameObject> container;          ///< "CutSceneContainer", hidden at build
    std::vector<eng::Ref<eng::GameObject>> shots; ///< in order; the first shown inside the container
    eng::Ref<eng::GameObject> caption;            ///< the caption text object
};

/// Builds the story around the plaza at `landing` for `character`; its last shot shows
/// `airplaneContainer` as it ends.
StoryCutscene BuildStoryCutscene(const eng::Vec3& landing, int character, eng::GameObject& airplaneContainer);

}  // namespace content
