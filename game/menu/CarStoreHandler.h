// Paints a car body with the played character's colours.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace game {

class CarStoreHandler final : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> carMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;           ///< kept with the content; not read
    bool isAnimation = false;
    bool isBus = false;

    void OnEnable() override;
};

}  // namespace game
