// The desert's ground and buildings: the sand with its dunes, the ruins, the laboratory with its
// door (opened by its animator) and the door's trigger, the boss inside, the treasure box, the
// mission's first mummies and the points replacements rise at, the exit device and the
// mummies that come out after the boss. Everything the desert manager switches is returned.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace eng {
class Animator;
}

namespace content {

struct DesertPieces {
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Animator> labDoorAnimator;
    eng::Ref<eng::GameObject> labEntranceParticle;  ///< the marker at the door; the door's trigger sits in it
    eng::Ref<eng::GameObject> labBoss;
    eng::Ref<eng::GameObject> treasure;
    eng::Ref<eng::GameObject> exitDevice, exitEnemies;
    eng::Ref<eng::Transform> arrival, mummies;
    std::vector<eng::Ref<eng::Transform>> spawnPoints;
};

DesertPieces BuildDesertArea();

}  // namespace content
