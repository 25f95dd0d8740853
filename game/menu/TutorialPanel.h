// The five hint objects of the main menu that lead a new player from showpiece to showpiece.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class TutorialPanel final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> car, heli, spaceShip, bus, robot;
};

}  // namespace game
