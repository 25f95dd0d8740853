// Paints every part of a spaceship: slot 0, and slot 1 too where a part has two.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class StoreSpaceShipHandler final : public StoreSkin {
public:
    std::vector<eng::Ref<eng::MeshRenderer>> spaceShipParts;
    std::vector<eng::MaterialPtr> spaceShipMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;                 ///< kept with the content; not read
    bool isMainMenu = false;
    bool isAnimation = false;

    void ChangeMaterial(int character) override;
    void OnEnable() override;
};

}  // namespace game
