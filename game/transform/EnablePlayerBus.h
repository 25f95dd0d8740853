// Swaps one object for another when an animation event says so (a bus shown as its effect ends).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class EnablePlayerBus final : public eng::Cloneable<EnablePlayerBus, eng::Behaviour> {
public:
    eng::Ref<eng::GameObject> obj;  ///< shown by EnableObj

    /// Shows obj and hides the object carrying this behaviour.
    void EnableObj() {
        if (obj) obj->SetActive(true);
        gameObject().SetActive(false);
    }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("EnableObj", &EnablePlayerBus::EnableObj)};
        return table;
    }
};

}  // namespace game
