// Swaps two sets of scene objects around the fall from space: the first set goes when the fall
// begins (this object enabled), the second comes when it ends (disabled). The first set is not
// brought back.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class SpaceFallManager final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> objectsToDisable;  ///< hidden when the fall begins
    std::vector<eng::Ref<eng::GameObject>> objectsToEnable;   ///< shown when it ends

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
