// A record of the enemies that belong to a part of the level; the scene keeps the list together
// so a designer sees which enemies go with which area. Nothing reads it at play time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class LevelManager : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> Enemies;
};

}  // namespace game
