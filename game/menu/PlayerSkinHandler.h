// Marks which skin family a model belongs to; content only, no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

enum class PlayerSkin { robot, monsterTruck, dragon };

class PlayerSkinHandler final : public eng::Behaviour {
public:
    PlayerSkin currentPlayer = PlayerSkin::robot;
};

}  // namespace game
