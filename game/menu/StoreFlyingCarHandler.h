// Paints every slot of every renderer of a flying car with the character's colour.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class StoreFlyingCarHandler final : public StoreSkin {
public:
    std::vector<eng::Ref<eng::MeshRenderer>> body;
    std::vector<eng::MaterialPtr> heliMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;            ///< kept with the content; not read
    eng::MaterialPtr defaultMaterial, defaultMaterial01;
    bool isMainMenu = false;
    bool isAniamtion = false;

    void ChangeMaterial(int character) override;
    void OnEnable() override;
};

}  // namespace game
