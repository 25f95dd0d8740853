// The opening sky dive: its two canvases are what the level start switches.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class SkyDiveManager : public eng::Behaviour {
public:
    static inline SkyDiveManager* instance = nullptr;

    eng::Ref<eng::GameObject> generalCanvas;   ///< the normal game canvas
    eng::Ref<eng::GameObject> airplaneCanvas;  ///< the aeroplane's controls

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    /// The aeroplane phase: general canvas off, aeroplane canvas on.
    void InitPlaneJump() { SetCanvases(false); }
    /// The normal game canvas back after landing.
    void SetCanvases(bool general) {
        if (generalCanvas) generalCanvas->SetActive(general);
        if (airplaneCanvas) airplaneCanvas->SetActive(!general);
    }
};

}  // namespace game
