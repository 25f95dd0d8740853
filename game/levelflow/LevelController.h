// A jet-mode level root: its waves of enemy jets. The level is won once as many jets as there
// are waves have been shot down.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class LevelController : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> enemyWaves;  ///< one entry per jet to destroy
};

}  // namespace game
