// The minimap icons of the mission givers: shown every time the givers come back (enabled) and
// switched off while a mission runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class HandleMapIcons : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> icon;  ///< one minimap marker per giver
    eng::Ref<eng::GameObject> marker;             ///< kept for the designer; not used

    void OnEnable() override;
    /// Switches every marker off (a mission was accepted).
    void DisableIcons();
};

}  // namespace game
