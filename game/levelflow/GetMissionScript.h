// On a player body: entering a mission giver's volume offers its mission (the panel, the form it
// asks for, its target and statement go to the level manager); leaving the volume closes the offer.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GetMissionScript : public eng::Behaviour {
public:
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace game
