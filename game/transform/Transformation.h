// A pair of object lists the level keeps for content tooling; no game code reads it.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace game {

struct Transformation {
    std::vector<eng::Ref<eng::GameObject>> robotToCar;  ///< objects of the robot-to-car set
    std::vector<eng::Ref<eng::GameObject>> carToRobot;  ///< objects of the car-to-robot set
};

}  // namespace game
