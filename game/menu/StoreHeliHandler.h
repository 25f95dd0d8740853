// Paints a helicopter: the animated model on slot 0; in the menu the default on slot 0 and the
// colour on slot 1; in the level scene the colour on both.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class StoreHeliHandler final : public StoreSkin {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> heliMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;            ///< kept with the content; not read
    eng::MaterialPtr defaultMaterial, defaultMaterial01;
    bool isMainMenu = false;
    bool isAniamtion = false;

    void ChangeMaterial(int character) override;
    void OnEnable() override;
};

}  // namespace game
