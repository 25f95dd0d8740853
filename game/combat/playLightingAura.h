// The lightning aura of a power, switched by its clip's events.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

class playLightingAura : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> aura;  ///< the aura object

    void EnableAura() {
        if (aura) aura->SetActive(true);
    }
    void DisableAura() {
        if (aura) aura->SetActive(false);
    }
    void OnDisable() override { eng::Log::Debug("test"); }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("EnableAura", &playLightingAura::EnableAura),
                                        eng::Op("DisableAura", &playLightingAura::DisableAura)};
        return table;
    }
};

}  // namespace game
