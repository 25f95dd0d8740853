// Skins paint when they are enabled; the yard's showpieces stay shown while the character screen
// is open, so closing the screen enables their skins again to show the character chosen there.
#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace content {

class ReapplySkins final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Behaviour>> skins;  ///< enabled again, in order, when this object hides

    void OnDisable() override;
};

}  // namespace content
