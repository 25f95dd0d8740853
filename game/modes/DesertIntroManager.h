// The end of the desert's first-visit intro: the player, camera, controls and the desert's own
// content come back, transforming stays off, and the desert's spawner lets people and mummies in.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class CreateAI;

class DesertIntroManager : public eng::Behaviour {
public:
    static inline DesertIntroManager* instance = nullptr;

    eng::Ref<eng::GameObject> player, tpsCamera, tpsControls;
    std::vector<eng::Ref<eng::GameObject>> transformBtns;
    eng::Ref<CreateAI> _createAI;
    eng::Ref<eng::GameObject> desertAsset;  ///< shown once the intro is over
    eng::Ref<eng::GameObject> desertIntroCutScene;

    void Awake() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    /// The intro cutscene's last event.
    void OnDesertIntroComplete();
};

}  // namespace game
