// The garage's on-screen fire button: fires the car's gun every frame while a finger is on it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "packages/weapons/WeaponController.h"

namespace content::garage {

class HoldToFire final : public eng::Behaviour, public eng::IPointerTarget {
public:
    eng::Ref<weapons::WeaponController> gun;

    void OnPointerDown(const eng::PointerEvent& e) override { held_ = true; }
    void OnPointerUp(const eng::PointerEvent& e) override { held_ = false; }
    void OnDisable() override { held_ = false; }
    void Update() override {
        if (held_ && gun) gun->Fire();
    }

private:
    bool held_ = false;
};

}  // namespace content::garage
