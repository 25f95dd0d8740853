// The minimap icons of the mission givers, switched off while a mission runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class HandleMapIcons : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> icons;  ///< one per giver

    void DisableIcons() { SetIcons(false); }
    void EnableIcons() { SetIcons(true); }

private:
    void SetIcons(bool shown) {
        for (auto& icon : icons)
            if (icon) icon->SetActive(shown);
    }
};

}  // namespace game
