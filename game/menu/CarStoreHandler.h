// Paints a car body with the played character's colours.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class CarStoreHandler final : public StoreSkin {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> carMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;           ///< kept with the content; not read
    bool isAnimation = false;
    bool isBus = false;

    void ChangeMaterial(int character) override;
    void OnEnable() override;
};

}  // namespace game
