// Skins paint when they are shown or when the menu starts; the yard's models stay shown while the
// character screen is open, so closing the screen repaints them in the character chosen there.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace content {

class ReapplySkins final : public eng::Behaviour {
public:
    std::vector<eng::Ref<game::StoreSkin>> skins;  ///< repainted, in order, when this object hides

    void OnDisable() override;
};

}  // namespace content
