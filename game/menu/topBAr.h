// The top bar's coin counter, refreshed every frame from "CashEarned".
#pragma once

#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

namespace game {

class topBAr final : public eng::Behaviour {
public:
    eng::Ref<eng::Text> totalCash;

    void Update() override;
};

}  // namespace game
