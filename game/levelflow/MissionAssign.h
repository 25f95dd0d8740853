// A mission giver: the volume (tagged "Mission") where the player is offered a mission, with the
// points it asks for, the form it is played in and the line shown in the offer.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class MissionAssign : public eng::Behaviour {
public:
    bool isCar = false;    ///< the mission is driven (asks for the car)
    bool isBus = false;    ///< the mission is flown (asks for the spaceship)
    bool isRobot = false;  ///< the mission is fought on foot; tested first
    int score = 0;         ///< points to score
    std::string missionStatement;  ///< shown in the offer
};

}  // namespace game
